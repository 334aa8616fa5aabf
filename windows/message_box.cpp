// SPDX-License-Identifier: MIT
#include "message_box.h"

#include "empty_dialog.h"
#include "system_failure.h"
#include "unique_handles.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Passed by address as the dialog's init parameter. The references point at showMessageBox's
// arguments, which outlive the modal box.
struct Message {
    const std::wstring &caption;
    const std::wstring &text;
    HFONT font = nullptr;
    std::exception_ptr failure;  // carried out of the box, past the system's frames
};

// Metrics of the box, in the average width cx of the 52 Latin letters and
// the line height cy of its font.
struct Metrics {
    int cx;
    int cy;
};

Metrics measure(HDC dc)
{
    static constexpr wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE letters{};
    // 52 is the letter count of kLetters, and the average is the total extent divided by it: a
    // 312-pixel extent gives cx 6.
    GetTextExtentPoint32W(dc, kLetters, 52, &letters);
    TEXTMETRICW text{};
    GetTextMetricsW(dc, &text);
    return {letters.cx / 52, text.tmHeight};
}

int scaled(double times, int unit)
{
    return static_cast<int>(std::lround(times * unit));
}

void layOut(HWND box, const Message &message)
{
    const HWND owner = GetWindow(box, GW_OWNER);
    MONITORINFO monitor{sizeof monitor, {}, {}, 0};
    GetMonitorInfoW(MonitorFromWindow(owner ? owner : box, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT &screen = monitor.rcMonitor;

    const HDC dc = GetDC(box);
    const HGDIOBJ previousFont = SelectObject(dc, message.font);
    const Metrics m = measure(dc);
    // The width is capped at half the monitor. With DT_CALCRECT, DrawTextW only measures, setting
    // right and bottom to the wrapped text's extent.
    RECT text{0, 0, (screen.right - screen.left) / 2, 0};
    DrawTextW(dc, message.text.c_str(), static_cast<int>(message.text.size()), &text,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
    SIZE okText{};
    GetTextExtentPoint32W(dc, L"OK", 2, &okText);
    SelectObject(dc, previousFont);
    ReleaseDC(box, dc);

    // OK is at least 12.5 average widths wide, or its text plus 8 pixels if that is wider: with cx
    // 6 and cy 16 it is 75 by 28.
    const int buttonWidth = std::max(scaled(12.5, m.cx), static_cast<int>(okText.cx) + 8);
    const int buttonHeight = scaled(1.75, m.cy);
    // Margins are two average widths on each side of the wider of text and button. The text starts
    // one line down and the button sits 1.25 lines below it. For example, a 200 by 32 text with cx
    // 6 and cy 16 gives width 224, button top 16 + 32 + 20 = 68 and height 68 + 28 + 16 = 112.
    const int clientWidth = std::max(static_cast<int>(text.right), buttonWidth) + 4 * m.cx;
    const int buttonTop = m.cy + text.bottom + scaled(1.25, m.cy);
    const int clientHeight = buttonTop + buttonHeight + m.cy;

    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // The text is a group of its own, so that the arrow keys, which walk
    // OK's group, leave the focus on OK.
    const HWND label = checked(CreateWindowExW(0, L"Static", message.text.c_str(), WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX,
                                       2 * m.cx, m.cy, text.right, text.bottom, box,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(0xFFFF)), instance, nullptr),
                                       "CreateWindowExW");
    const HWND ok = checked(CreateWindowExW(0, L"Button", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON,
                                    (clientWidth - buttonWidth) / 2, buttonTop, buttonWidth, buttonHeight, box,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), instance, nullptr),
                            "CreateWindowExW");
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(message.font), FALSE);
    SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(message.font), FALSE);

    RECT frame{0, 0, clientWidth, clientHeight};
    // The frame is derived from the styles the dialog actually got; the box is then centred on the
    // owner's whole monitor.
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(box, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(box, GWL_EXSTYLE)));
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    SetWindowPos(box, nullptr, screen.left + (screen.right - screen.left - width) / 2,
                 screen.top + (screen.bottom - screen.top - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    // The focus is set here, so WM_INITDIALOG returns FALSE.
    SetFocus(ok);
}

// The system calls this, so nothing is thrown through it: a failure closes
// the box and leaves showMessageBox once the system has let go of it.
INT_PTR CALLBACK boxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    switch (message) {
    case WM_INITDIALOG: {
        auto &shown = *reinterpret_cast<Message *>(lParam);
        try {
            SetWindowTextW(box, shown.caption.c_str());
            layOut(box, shown);
        } catch (...) {
            shown.failure = std::current_exception();
            // IDABORT only ends the box; showMessageBox detects the failure from the stored
            // exception, not from this result.
            EndDialog(box, IDABORT);
        }
        return FALSE;  // the focus is set: on OK
    }
    case WM_COMMAND:
        // Enter reaches IDOK as the default button, while Esc and the close box send IDCANCEL;
        // both just close.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(box, IDOK);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace

void showMessageBox(HWND owner, const std::wstring &caption, const std::wstring &text)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    // The font outlives the dialog, so its controls never hold a deleted font.
    const UniqueFont font(checked(CreateFontIndirectW(&metrics.lfMessageFont), "CreateFontIndirectW"));
    Message message{caption, text, font.get(), {}};

    EmptyDialog dialog{};
    dialog.header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_NOIDLEMSG;
    dialog.header.dwExtendedStyle = WS_EX_DLGMODALFRAME;
    // Returns only after EndDialog; -1 means the box could not be made.
    if (DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &dialog.header, owner, boxProcedure,
                                reinterpret_cast<LPARAM>(&message))
        == -1)
        throwLastError("DialogBoxIndirectParamW");
    // A layout failure is rethrown here, once the dialog is gone, rather than through the system's
    // frames.
    if (message.failure)
        std::rethrow_exception(message.failure);
}
