// SPDX-License-Identifier: MIT
#include "application.h"

#include "system_failure.h"
#include "tform1.h"

namespace {

constexpr wchar_t kWindowClass[] = L"TApplication";

int startUpShowCommand()
{
    STARTUPINFOW startUp{};
    startUp.cb = sizeof startUp;
    GetStartupInfoW(&startUp);
    return (startUp.dwFlags & STARTF_USESHOWWINDOW) ? startUp.wShowWindow : SW_SHOWNORMAL;
}

} // namespace

Application::Application(HINSTANCE instance, std::wstring title) : instance_(instance), boxes_(nullptr, std::move(title))
{
    const auto icon = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedureOf<Application>;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hIconSm = icon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kWindowClass;
    checked(RegisterClassExW(&windowClass), "RegisterClassExW");

    // Zero size, in the middle of the screen: it is never seen, only its
    // taskbar button is.
    checked(CreateWindowExW(0, kWindowClass, boxes_.title().c_str(),
                            WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                            GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                            nullptr, instance, this),
            "CreateWindowExW");
    // From now on the error box is the application window's.
    boxes_ = Boxes(window_.get(), boxes_.title());
    // The taskbar button's menu: restore, minimise and close.
    const HMENU menu = GetSystemMenu(window_.get(), FALSE);
    for (const int command : {SC_MAXIMIZE, SC_SIZE, SC_MOVE})
        DeleteMenu(menu, static_cast<UINT>(command), MF_BYCOMMAND);
}

// The taskbar button speaks for the main window: closing it closes the main
// window, minimising hides it and restoring shows it again.
LRESULT Application::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND window = window_.get();
    const HWND main = form_ ? form_->handle() : nullptr;
    switch (message) {
    case WM_SYSCOMMAND:
        switch (wParam & 0xFFF0) {
        case SC_MINIMIZE:
            if (main)
                ShowWindow(main, SW_HIDE);
            break;
        case SC_RESTORE:
            if (main) {
                const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
                ShowWindow(main, SW_SHOW);
                SetActiveWindow(GetLastActivePopup(window));
                return result;
            }
            break;
        default:
            break;
        }
        break;
    case WM_CLOSE:
        if (main)
            PostMessageW(main, WM_CLOSE, 0, 0);
        return 0;
    case WM_ACTIVATE:
        // Activated from the taskbar: the main window, or its open box, takes over.
        if (LOWORD(wParam) != WA_INACTIVE && main && IsWindowVisible(main) && !IsIconic(window)) {
            const HWND last = GetLastActivePopup(window);
            if (last != window) {
                SetActiveWindow(last);
                return 0;
            }
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void Application::showMainWindow(int showCommand)
{
    const HWND main = form_->handle();
    if (showCommand == SW_SHOWMINNOACTIVE) {
        // A taskbar button only; restoring it shows the main window.
        ShowWindow(window_.get(), SW_SHOWMINNOACTIVE);
        return;
    }
    ShowWindow(window_.get(), SW_SHOWNOACTIVATE);
    ShowWindow(main, showCommand == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    SetForegroundWindow(main);
}

int Application::run(RandomSource &random)
{
    TForm1 form(instance_, window_.get(), boxes_, random);
    form_ = &form;
    showMainWindow(startUpShowCommand());
    // Every handler stops its own failures, so nothing is thrown out of
    // dispatching a message.
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (form.translate(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    form_ = nullptr;
    return static_cast<int>(message.wParam);
}
