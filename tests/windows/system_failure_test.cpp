// SPDX-License-Identifier: MIT
#include "system_failure.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

namespace {

// The system's own words for an error code, as FormatMessage gives them.
std::string reasonFor(DWORD code)
{
    char text[512] = {};
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                        text, sizeof text, nullptr);
    std::string reason(text, length);
    while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n' || reason.back() == ' '))
        reason.pop_back();
    return reason;
}

constexpr wchar_t kFailureTestClass[] = L"SystemFailureTest";

LRESULT CALLBACK plainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

ATOM registerTestClass()
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = plainProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kFailureTestClass;
    return RegisterClassExW(&windowClass);
}

HWND windowOfNoClass()
{
    return CreateWindowExW(0, L"NoSuchClass", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr),
                           nullptr);
}

// A Win32 call that fails becomes an exception carrying the code the system
// gave for it and, in its message, the call's name and the system's reason.
// (Wine and Windows give some of these calls different codes, so each case's
// code is the one the same call gives here when it is made unchecked.)
TEST(SystemFailure, AFailedCallThrowsWithTheSystemsReason)
{
    ASSERT_NE(registerTestClass(), 0);
    const struct {
        const char *call;
        std::function<bool()> unchecked;  // true when it failed
        std::function<void()> checkedCall;
    } cases[] = {
        {"CreateWindowExW", [] { return windowOfNoClass() == nullptr; },
         [] { checked(windowOfNoClass(), "CreateWindowExW"); }},
        {"RegisterClassExW", [] { return registerTestClass() == 0; },
         [] { checked(registerTestClass(), "RegisterClassExW"); }},
        {"GetModuleHandleW", [] { return GetModuleHandleW(L"no-such-module.dll") == nullptr; },
         [] { checked(GetModuleHandleW(L"no-such-module.dll"), "GetModuleHandleW"); }},
    };
    for (const auto &c : cases) {
        SetLastError(0);
        ASSERT_TRUE(c.unchecked()) << c.call;
        const DWORD code = GetLastError();
        ASSERT_NE(code, 0u) << c.call;
        SetLastError(0);
        try {
            c.checkedCall();
            ADD_FAILURE() << c.call << " did not throw";
        } catch (const std::system_error &failure) {
            EXPECT_EQ(failure.code().value(), static_cast<int>(code)) << c.call;
            EXPECT_EQ(failure.code().category(), windowsCategory()) << c.call;
            const std::string reason = reasonFor(code);
            ASSERT_FALSE(reason.empty()) << c.call;
            EXPECT_EQ(std::string(failure.what()), std::string(c.call) + " failed: " + reason);
        }
    }
    UnregisterClassW(kFailureTestClass, GetModuleHandleW(nullptr));
}

TEST(SystemFailure, ASucceededCallPassesItsResultOn)
{
    const HWND window = checked(CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                                GetModuleHandleW(nullptr), nullptr),
                                "CreateWindowExW");
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(checked(DestroyWindow(window), "DestroyWindow"), TRUE);
}

// A code the system has no words for still says which it is.
TEST(SystemFailure, AnUnknownCodeIsNamedByItsNumber)
{
    EXPECT_EQ(windowsCategory().message(0x2FFFFFFF), "system error " + std::to_string(0x2FFFFFFF));
}

} // namespace
