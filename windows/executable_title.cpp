// SPDX-License-Identifier: MIT
#include "executable_title.h"

#include "application_title.h"

#include <windows.h>

#include <vector>

namespace {

std::wstring executablePath()
{
    // GetModuleFileNameW truncates a path that does not fit and returns the buffer's size, so only
    // a length below the size means the whole path was copied; otherwise the buffer doubles, 260
    // to 520 to 1040, and the call repeats.
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size())
            return {path.data(), length};
        path.resize(path.size() * 2);
    }
}

std::u16string lowerCase(std::u16string_view text)
{
    std::wstring lower(text.begin(), text.end());
    // An empty text skips the system call.
    if (!lower.empty())
        CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
    return {lower.begin(), lower.end()};
}

} // namespace

std::wstring titleOfThisExecutable()
{
    const std::wstring path = executablePath();
    const std::u16string title = applicationTitle(std::u16string(path.begin(), path.end()), lowerCase);
    return {title.begin(), title.end()};
}
