// SPDX-License-Identifier: MIT
#include "control_state.h"

#include <algorithm>

std::wstring windowText(HWND window)
{
    // One extra character is room for the terminator GetWindowTextW writes; the text is then cut
    // to the count actually copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

RECT rectOnParent(HWND control)
{
    RECT rect{};
    GetWindowRect(control, &rect);
    // Both corners, the RECT read as two POINTs, are mapped from screen to parent client
    // coordinates.
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

void fitLabelToText(HWND label, HFONT font, bool wraps)
{
    const std::wstring text = windowText(label);
    const RECT current = rectOnParent(label);
    const HDC dc = GetDC(label);
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // A zero width lets DT_CALCRECT measure one line at full width; a wrapping label keeps its
    // current width as the limit.
    RECT lines{0, 0, wraps ? current.right - current.left : 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &lines,
              DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | (wraps ? DT_WORDBREAK : 0));
    // The old font goes back into the DC before it is released.
    SelectObject(dc, previous);
    ReleaseDC(label, dc);
    // The height is at least one text line, so an empty label keeps a line's height.
    SetWindowPos(label, nullptr, 0, 0, lines.right, std::max<LONG>(lines.bottom, metrics.tmHeight),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void setTabStop(HWND control, bool stop)
{
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    // Only WS_TABSTOP changes; the other style bits are kept.
    SetWindowLongPtrW(control, GWL_STYLE, stop ? style | WS_TABSTOP : style & ~LONG_PTR{WS_TABSTOP});
}
