// SPDX-License-Identifier: MIT
#include "failure_text.h"

#include <exception>

std::string errorBoxText(std::string_view failureMessage)
{
    std::string text(failureMessage);
    // Every byte of a multi-byte UTF-8 character is above '.', as is the
    // character itself.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

std::string currentFailureMessage()
{
    try {
        throw;
    } catch (const std::exception &failure) {
        return failure.what();
    } catch (...) {
        return "Unknown failure";
    }
}
