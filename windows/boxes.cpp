// SPDX-License-Identifier: MIT
#include "boxes.h"

#include "failure_text.h"
#include "message_box.h"
#include "text_conversion.h"

#include <vector>

namespace {

// A box takes the focus away from the window's controls as it disables the
// window; when the box is gone, this gives it back where it was.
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

// The enabled windows of this thread that the owner owns, disabled for as
// long as this lives: the system disables only a box's own owner.
class OwnedWindowsDisabled {
public:
    explicit OwnedWindowsDisabled(HWND owner)
    {
        if (!owner)
            return;
        struct Search {
            HWND owner;
            std::vector<HWND> &found;
        } search{owner, windows_};
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM data) noexcept -> BOOL {
                auto &s = *reinterpret_cast<Search *>(data);
                if (GetWindow(window, GW_OWNER) != s.owner || !IsWindowEnabled(window))
                    return TRUE;
                try {
                    s.found.push_back(window);
                    return TRUE;
                } catch (...) {
                    return FALSE;  // nothing thrown through the system's enumeration
                }
            },
            reinterpret_cast<LPARAM>(&search));
        for (const HWND window : windows_)
            EnableWindow(window, FALSE);
    }
    ~OwnedWindowsDisabled()
    {
        for (const HWND window : windows_) {
            if (IsWindow(window))
                EnableWindow(window, TRUE);
        }
    }
    OwnedWindowsDisabled(const OwnedWindowsDisabled &) = delete;
    OwnedWindowsDisabled &operator=(const OwnedWindowsDisabled &) = delete;

private:
    std::vector<HWND> windows_;
};

} // namespace

void Boxes::showMessage(HWND owner, const std::wstring &text) const
{
    const FocusReturn focusReturn;
    showMessageBox(owner, title_, text);
}

void Boxes::showCurrentFailure() const noexcept
{
    try {
        const std::wstring text = widen(errorBoxText(currentFailureMessage()));
        const FocusReturn focusReturn;
        const HWND active = GetActiveWindow();
        {
            const OwnedWindowsDisabled waiting(owner_);
            MessageBoxW(owner_, text.c_str(), title_.c_str(), MB_OK | MB_ICONSTOP);
        }
        if (active && IsWindow(active))
            SetActiveWindow(active);
    } catch (...) {
        // Short of memory even for the text: the box still tells that
        // something failed.
        MessageBoxW(owner_, L"", title_.c_str(), MB_OK | MB_ICONSTOP);
    }
}
