// SPDX-License-Identifier: MIT
#pragma once

#include "boxes.h"

#include <windows.h>

#include <utility>

// The window procedure of a window that an object of Owner creates, passing
// itself as CreateWindowExW's last argument: the object learns its window as
// it is created (Owner::attach(HWND)), handles its messages
// (Owner::handle(UINT, WPARAM, LPARAM)) and hears when it is gone
// (Owner::detach()). The system calls this, so nothing is thrown through it:
// whatever a handler let out is shown in the error box (Owner::boxes()) here,
// as the last resort, and the message counts as handled.
template <typename Owner>
LRESULT CALLBACK windowProcedureOf(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    if (message == WM_NCCREATE) {
        auto *created = static_cast<Owner *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
        created->attach(window);
    }
    auto *owner = reinterpret_cast<Owner *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!owner)
        return DefWindowProcW(window, message, wParam, lParam);
    LRESULT result = 0;
    try {
        result = owner->handle(message, wParam, lParam);
    } catch (...) {
        owner->boxes().showCurrentFailure();
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        owner->detach();
    }
    return result;
}

// The window an object made through windowProcedureOf: destroyed with the
// object, which hears nothing of that (its window procedure no longer finds
// it), unless the window went first of itself.
class OwnedWindow {
public:
    OwnedWindow() = default;
    ~OwnedWindow() { destroy(); }
    OwnedWindow(const OwnedWindow &) = delete;
    OwnedWindow &operator=(const OwnedWindow &) = delete;

    HWND get() const { return window_; }
    void adopt(HWND window) { window_ = window; }
    // The window has been destroyed by other means.
    void forget() { window_ = nullptr; }

    void destroy() noexcept
    {
        if (const HWND window = std::exchange(window_, nullptr)) {
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            DestroyWindow(window);
        }
    }

private:
    HWND window_ = nullptr;
};
