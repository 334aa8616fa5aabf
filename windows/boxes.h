// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>

// The program's two boxes, both captioned with the application's title: the
// message box the game speaks through, and the error box that shows a
// failure. Each is modal and gives the focus back where it was when closed.
class Boxes {
public:
    // The error box's owner is the application window; before that exists,
    // it has none.
    Boxes(HWND errorBoxOwner, std::wstring title) : owner_(errorBoxOwner), title_(std::move(title)) {}

    const std::wstring &title() const { return title_; }

    // The message box, owned by the given window; returns once it is closed.
    void showMessage(HWND owner, const std::wstring &text) const;
    // The system's message box with the stop icon and the failure being
    // handled, as the core words it; call it inside a catch block. Every
    // window the application window owns waits for it.
    void showCurrentFailure() const noexcept;

private:
    HWND owner_;
    std::wstring title_;
};
