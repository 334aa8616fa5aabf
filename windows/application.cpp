// SPDX-License-Identifier: MIT
#include "application.h"

#include "application_title.h"
#include "failure_text.h"
#include "message_box.h"
#include "text_conversion.h"
#include "window_procedure.h"
#include "tform1.h"

#include <vector>

namespace {

constexpr wchar_t kWindowClass[] = L"TApplication";

std::wstring executablePath()
{
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size())
            return {path.data(), length};
        path.resize(path.size() * 2);
    }
}

std::u16string lowerCase(std::u16string_view text)
{
    std::wstring lower(text.begin(), text.end());
    if (!lower.empty())
        CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
    return {lower.begin(), lower.end()};
}

std::wstring titleOfThisExecutable()
{
    const std::wstring path = executablePath();
    const std::u16string title = applicationTitle(std::u16string(path.begin(), path.end()), lowerCase);
    return {title.begin(), title.end()};
}

int startUpShowCommand()
{
    STARTUPINFOW startUp{};
    startUp.cb = sizeof startUp;
    GetStartupInfoW(&startUp);
    return (startUp.dwFlags & STARTF_USESHOWWINDOW) ? startUp.wShowWindow : SW_SHOWNORMAL;
}

// A box takes the focus away from the main window's controls as it disables
// the window; when the box is gone, this gives it back where it was.
class FocusReturn {
public:
    FocusReturn() : focused_(GetFocus()) {}
    ~FocusReturn()
    {
        if (focused_ && IsWindow(focused_))
            SetFocus(focused_);
    }
    FocusReturn(const FocusReturn &) = delete;
    FocusReturn &operator=(const FocusReturn &) = delete;

private:
    const HWND focused_;
};

} // namespace

Application::Application(HINSTANCE instance) : instance_(instance), title_(titleOfThisExecutable())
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
    RegisterClassExW(&windowClass);

    // Zero size, in the middle of the screen: it is never seen, only its
    // taskbar button is.
    window_ = CreateWindowExW(0, kWindowClass, title_.c_str(),
                              WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                              GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                              nullptr, instance, this);
    // The taskbar button's menu: restore, minimise and close.
    const HMENU menu = GetSystemMenu(window_, FALSE);
    for (const int command : {SC_MAXIMIZE, SC_SIZE, SC_MOVE})
        DeleteMenu(menu, static_cast<UINT>(command), MF_BYCOMMAND);
}

Application::~Application()
{
    DestroyWindow(window_);
}

// The taskbar button speaks for the main window: closing it closes the main
// window, minimising hides it and restoring shows it again.
LRESULT Application::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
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
                const LRESULT result = DefWindowProcW(window_, message, wParam, lParam);
                ShowWindow(main, SW_SHOW);
                SetActiveWindow(GetLastActivePopup(window_));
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
        if (LOWORD(wParam) != WA_INACTIVE && main && IsWindowVisible(main) && !IsIconic(window_)) {
            const HWND last = GetLastActivePopup(window_);
            if (last != window_) {
                SetActiveWindow(last);
                return 0;
            }
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void Application::showMainWindow(int showCommand)
{
    const HWND main = form_->handle();
    if (showCommand == SW_SHOWMINNOACTIVE) {
        // A taskbar button only; restoring it shows the main window.
        ShowWindow(window_, SW_SHOWMINNOACTIVE);
        return;
    }
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    ShowWindow(main, showCommand == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    SetForegroundWindow(main);
}

int Application::run(TForm1 &form)
{
    form_ = &form;
    showMainWindow(startUpShowCommand());
    MSG message{};
    for (;;) {
        try {
            while (GetMessageW(&message, nullptr, 0, 0) > 0) {
                if (form.translate(message))
                    continue;
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            form_ = nullptr;
            return static_cast<int>(message.wParam);
        } catch (...) {
            reportCurrentFailure();
        }
    }
}

void Application::showMessage(const std::wstring &text)
{
    const FocusReturn focusReturn;
    showMessageBox(form_ ? form_->handle() : window_, title_, text);
}

void Application::reportCurrentFailure()
{
    const std::wstring text = widen(errorBoxText(currentFailureMessage()));
    // The box is the application window's; the main window waits for it too.
    const HWND main = form_ ? form_->handle() : nullptr;
    const FocusReturn focusReturn;
    const bool mainWasEnabled = main && IsWindowEnabled(main);
    if (mainWasEnabled)
        EnableWindow(main, FALSE);
    MessageBoxW(window_, text.c_str(), title_.c_str(), MB_OK | MB_ICONSTOP);
    if (mainWasEnabled) {
        EnableWindow(main, TRUE);
        SetActiveWindow(main);
    }
}
