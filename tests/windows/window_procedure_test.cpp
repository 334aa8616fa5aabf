// SPDX-License-Identifier: MIT
#include "boxes.h"
#include "control_ids.h"
#include "window_procedure.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr UINT kThrowingMessage = WM_APP;
constexpr wchar_t kProcedureTestClass[] = L"WindowProcedureTest";

// An object owning a window through windowProcedureOf, whose handler for
// one message throws, and which notes what it hears.
class Owner {
public:
    Owner() : boxes_(nullptr, L"Test") {}

    HWND create()
    {
        return CreateWindowExW(0, kProcedureTestClass, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleW(nullptr),
                               this);
    }

    OwnedWindow window;
    int destroyedHeard = 0;
    bool detached = false;

    // What windowProcedureOf asks of its owner.
    void attach(HWND handle) { window.adopt(handle); }
    void detach()
    {
        detached = true;
        window.forget();
    }
    const Boxes &boxes() const { return boxes_; }
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == kThrowingMessage)
            throw std::runtime_error("thrown by a handler");
        if (message == WM_DESTROY)
            ++destroyedHeard;
        return DefWindowProcW(window.get(), message, wParam, lParam);
    }

private:
    Boxes boxes_;
};

class WindowProcedure : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = windowProcedureOf<Owner>;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kProcedureTestClass;
        ASSERT_NE(RegisterClassExW(&windowClass), 0);
    }
    static void TearDownTestSuite() { UnregisterClassW(kProcedureTestClass, GetModuleHandleW(nullptr)); }
};

std::wstring textOf(HWND window)
{
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

// Reads the first box the given thread opens, as a player would, and
// presses its OK; gives up after ten seconds.
class BoxReader {
public:
    explicit BoxReader(DWORD boxThread) : boxThread_(boxThread), thread_([this] { run(); }) {}
    ~BoxReader()
    {
        stop_ = true;
        thread_.join();
    }
    BoxReader(const BoxReader &) = delete;
    BoxReader &operator=(const BoxReader &) = delete;

    bool answered() const { return answered_; }
    // Once answered: what the box said, and its caption.
    std::wstring text;
    std::wstring caption;

private:
    HWND openBox() const
    {
        HWND found = nullptr;
        EnumThreadWindows(
            boxThread_,
            [](HWND window, LPARAM result) -> BOOL {
                wchar_t name[16] = {};
                GetClassNameW(window, name, 16);
                if (std::wstring(name) != L"#32770" || !IsWindowVisible(window))
                    return TRUE;
                *reinterpret_cast<HWND *>(result) = window;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&found));
        return found;
    }

    void run()
    {
        for (DWORD waited = 0; !stop_ && waited < 10000; waited += 10) {
            const HWND box = openBox();
            if (!box) {
                Sleep(10);
                continue;
            }
            caption = textOf(box);
            for (HWND child = GetWindow(box, GW_CHILD); child && text.empty(); child = GetWindow(child, GW_HWNDNEXT)) {
                wchar_t name[16] = {};
                GetClassNameW(child, name, 16);
                if (std::wstring(name) == L"Static")
                    text = textOf(child);
            }
            answered_ = true;
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            return;
        }
    }

    const DWORD boxThread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> answered_{false};
    std::thread thread_;
};

// An exception that a handler lets out stops in the window procedure, which
// the system called: it is shown in the error box, and the sender gets its
// answer.
TEST_F(WindowProcedure, AFailingHandlerIsShownAsTheLastResort)
{
    Owner owner;
    ASSERT_NE(owner.create(), nullptr);
    {
        BoxReader reader(GetCurrentThreadId());
        EXPECT_EQ(SendMessageW(owner.window.get(), kThrowingMessage, 0, 0), 0);
        ASSERT_TRUE(reader.answered());
        EXPECT_EQ(reader.text, L"thrown by a handler.");
        EXPECT_EQ(reader.caption, L"Test");
    }
    EXPECT_TRUE(IsWindow(owner.window.get()));
}

// The object that destroys its window hears nothing of it; a window
// destroyed otherwise is let go of by its object.
TEST_F(WindowProcedure, TheWindowGoesWithItsObjectOrBeforeIt)
{
    {
        Owner owner;
        ASSERT_NE(owner.create(), nullptr);
        const HWND window = owner.window.get();
        owner.window.destroy();
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(owner.destroyedHeard, 0);
        EXPECT_EQ(owner.window.get(), nullptr);
    }
    {
        Owner owner;
        const HWND window = owner.create();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(owner.window.get(), window);
        DestroyWindow(window);
        EXPECT_EQ(owner.destroyedHeard, 1);
        EXPECT_TRUE(owner.detached);
        EXPECT_EQ(owner.window.get(), nullptr);
    }
}

// Every control and command of the form has an identifier of its own, which
// leads back to it.
TEST(ControlIds, EachNameAndCommandHasItsOwnIdentifier)
{
    std::vector<int> ids;
    for (const form::Control &c : form::kControls) {
        const int id = control_id::of(c.name);
        EXPECT_EQ(control_id::nameOf(id), c.name) << c.id;
        EXPECT_EQ(control_id::commandOf(id), std::nullopt) << c.id;
        ids.push_back(id);
    }
    for (const form::MenuItem &item : form::kMenuItems) {
        if (item.command == form::Command::None)
            continue;
        const int id = control_id::of(item.command);
        EXPECT_EQ(control_id::commandOf(id), item.command) << item.id;
        EXPECT_EQ(control_id::nameOf(id), std::nullopt) << item.id;
        ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    // Nothing else is taken for one: the sheets' children have 0 or 0xFFFF.
    for (const int other : {0, 0xFFFF, control_id::kFirstControl - 1})
        EXPECT_EQ(control_id::nameOf(other), std::nullopt) << other;
}

} // namespace
