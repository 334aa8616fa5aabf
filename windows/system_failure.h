// SPDX-License-Identifier: MIT
#pragma once

#include <system_error>

// Win32 calls that make something the program cannot do without: when one
// fails it throws std::system_error with the system's own code, and its
// what() names the call and gives the system's reason in its words, e.g.
// "RegisterClassExW failed: Class already exists."

// The category of GetLastError() codes; message() is the system's text.
const std::error_category &windowsCategory();

// Throws for GetLastError(); call it right after the failed call.
[[noreturn]] void throwLastError(const char *call);

// The result of a call that returns null (or zero) on failure, passed on
// when it is not.
template <typename Result>
Result checked(Result result, const char *call)
{
    if (!result)
        throwLastError(call);
    return result;
}
