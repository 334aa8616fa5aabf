// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Thrown for a text that is no integer. The message is
// "'<text>' is not a valid integer value" with the text exactly as given;
// message() keeps all of it even where the text holds a NUL, which what()
// cannot show.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string_view text);
    const std::string &message() const noexcept { return message_; }

private:
    std::string message_;
};

// Converts a player's entry to a signed 32-bit integer. Accepted: leading
// blanks (spaces only), one optional '+' or '-', then either decimal digits
// within the 32-bit range, or one of the prefixes "$", "x", "X", "0x", "0X"
// with hexadecimal digits of at most eight significant digits, read as a
// 32-bit two's-complement pattern ("$FFFFFFFF" is -1). Nothing may follow.
std::int32_t toInteger(std::string_view text);
