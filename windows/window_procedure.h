// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

// The window procedure of a window that an object of Owner creates, passing
// itself as CreateWindowExW's last argument: the object learns its window
// as it is created and then handles its messages, through
// Owner::attach(HWND) and Owner::handle(UINT, WPARAM, LPARAM).
template <typename Owner>
LRESULT CALLBACK windowProcedureOf(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *owner = static_cast<Owner *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
        owner->attach(window);
    }
    auto *owner = reinterpret_cast<Owner *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return owner ? owner->handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}
