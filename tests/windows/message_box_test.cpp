// SPDX-License-Identifier: MIT
#include "message_box.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <utility>
#include <vector>

namespace {

// Not a key: a click on the box's close box.
constexpr WPARAM kCloseBox = 0;

// Keys a player presses in an open box, one at each tick of a timer that
// runs inside the box's own loop. A box still open once they are all
// pressed is closed here, so that the test ends and can tell.
struct KeysInABox {
    std::vector<WPARAM> keys;
    std::size_t next = 0;
    bool stayedOpen = false;
};
KeysInABox *playing = nullptr;

void CALLBACK pressNextKey(HWND, UINT, UINT_PTR, DWORD)
{
    const HWND box = GetActiveWindow();
    if (playing->next == playing->keys.size()) {
        if (box && !playing->stayedOpen) {
            playing->stayedOpen = true;
            EndDialog(box, IDOK);
        }
        return;
    }
    const WPARAM key = playing->keys[playing->next++];
    if (key == kCloseBox) {
        PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
        return;
    }
    const HWND focused = GetFocus();
    PostMessageW(focused, WM_KEYDOWN, key, 1);
    PostMessageW(focused, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
}

bool staysOpenAfter(std::vector<WPARAM> keys)
{
    KeysInABox pressed{std::move(keys)};
    playing = &pressed;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, pressNextKey);
    showMessageBox(nullptr, L"Tsifryanka", L"Новая игра началась!");
    KillTimer(nullptr, timer);
    return pressed.stayedOpen;
}

// OK is both the default and the cancel button: Enter, Esc, the space bar on
// it and the close box each close the box.
TEST(Box, EnterEscTheSpaceBarAndTheCloseBoxEachCloseIt)
{
    const struct {
        const char *way;
        WPARAM key;
    } ways[] = {{"Enter", VK_RETURN}, {"Esc", VK_ESCAPE}, {"the space bar", VK_SPACE}, {"the close box", kCloseBox}};
    for (const auto &w : ways)
        EXPECT_FALSE(staysOpenAfter({w.key})) << w.way;
    // A key that closes nothing leaves it open, and the test can tell.
    EXPECT_TRUE(staysOpenAfter({VK_LEFT}));
}

// The arrow keys walk a box's group of controls; its text must not be one
// of them, or the focus leaves OK and the space bar no longer closes it.
TEST(Box, TheSpaceBarClosesItAfterAnArrowKey)
{
    for (const WPARAM arrow : {WPARAM{VK_LEFT}, WPARAM{VK_RIGHT}, WPARAM{VK_UP}, WPARAM{VK_DOWN}})
        EXPECT_FALSE(staysOpenAfter({arrow, VK_SPACE})) << "after the arrow key " << arrow;
}

// What the system puts in the open box's caption, read once in the box's
// own loop, which is then closed.
struct Caption {
    bool read = false;
    DWORD closeButtonState = 0;
    LRESULT hitAtTheCloseButton = HTNOWHERE;
    UINT closeCommandState = 0;
};
Caption caption;

void CALLBACK readTheCaption(HWND, UINT, UINT_PTR, DWORD)
{
    const HWND box = GetActiveWindow();
    if (!box || caption.read)
        return;
    caption.read = true;
    TITLEBARINFO title{};
    title.cbSize = sizeof title;
    if (GetTitleBarInfo(box, &title)) {
        caption.closeButtonState = title.rgstate[5];
        // The middle of the last button square at the caption's right end,
        // where a player clicks to close.
        const int square = GetSystemMetrics(SM_CXSIZE);
        const int x = title.rcTitleBar.right - square / 2;
        const int y = (title.rcTitleBar.top + title.rcTitleBar.bottom) / 2;
        caption.hitAtTheCloseButton = SendMessageW(box, WM_NCHITTEST, 0, MAKELPARAM(x, y));
    }
    // No system menu, no close box: the menu holds the command it sends.
    const HMENU menu = GetSystemMenu(box, FALSE);
    caption.closeCommandState = menu ? GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND) : static_cast<UINT>(-1);
    EndDialog(box, IDOK);
}

// The close box the tests above send SC_CLOSE for is there to click: the
// caption shows it, a click at its place lands on it, and the system menu
// holds its command, enabled. (SC_CLOSE closes a box whether or not its
// caption has one.)
TEST(Box, ItsCaptionHasACloseBoxToClick)
{
    caption = {};
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, readTheCaption);
    showMessageBox(nullptr, L"Tsifryanka", L"Новая игра началась!");
    KillTimer(nullptr, timer);
    ASSERT_TRUE(caption.read);
    EXPECT_EQ(caption.closeButtonState & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_UNAVAILABLE), 0u)
        << "state " << caption.closeButtonState;
    EXPECT_EQ(caption.hitAtTheCloseButton, HTCLOSE);
    ASSERT_NE(caption.closeCommandState, static_cast<UINT>(-1)) << "no system menu, or no SC_CLOSE in it";
    EXPECT_EQ(caption.closeCommandState & (MF_GRAYED | MF_DISABLED), 0u);
}

} // namespace
