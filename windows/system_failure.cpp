// SPDX-License-Identifier: MIT
#include "system_failure.h"

#include "text_conversion.h"

#include <windows.h>

#include <string>

namespace {

class WindowsCategory final : public std::error_category {
public:
    const char *name() const noexcept override { return "Windows"; }

    std::string message(int code) const override
    {
        wchar_t *text = nullptr;
        // FORMAT_MESSAGE_ALLOCATE_BUFFER makes the system allocate the text and store its address
        // in text, hence the cast of &text; LocalFree releases it once copied.
        const DWORD length = FormatMessageW(
            FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
            static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
        // A code the system has no text for gives a plain message with its number, e.g. "system
        // error 1234".
        if (length == 0)
            return "system error " + std::to_string(code);
        std::wstring reason(text, length);
        LocalFree(text);
        // The system's texts end with a line break.
        while (!reason.empty() && (reason.back() == L'\r' || reason.back() == L'\n' || reason.back() == L' '))
            reason.pop_back();
        return narrow(reason);
    }
};

// Made before the program runs: no guard on its first use.
const WindowsCategory kWindowsCategory;

} // namespace

const std::error_category &windowsCategory()
{
    return kWindowsCategory;
}

void throwLastError(const char *call)
{
    // The code is read before anything else runs that could set the last error again.
    const auto code = static_cast<int>(GetLastError());
    throw std::system_error(code, windowsCategory(), std::string(call) + " failed");
}
