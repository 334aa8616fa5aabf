// SPDX-License-Identifier: MIT
#include "integer_conversion.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace {

std::string conversionMessage(std::string_view text)
{
    constexpr std::string_view suffix = "' is not a valid integer value";
    std::string message;
    message.reserve(1 + text.size() + suffix.size());
    message.append(1, '\'').append(text).append(suffix);
    return message;
}

// Parses the whole of digits (at least one, nothing else, no sign: the type is
// unsigned) as a number; false when anything else is there or it does not fit
// in 64 bits.
bool parseUnsigned(std::string_view digits, int base, std::uint64_t &value)
{
    const char *const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    return !digits.empty() && error == std::errc() && stop == end;
}

// The digits after a hexadecimal prefix, or nothing for a decimal text.
std::optional<std::string_view> hexadecimalDigits(std::string_view rest)
{
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
        return rest.substr(1);
    if (rest.starts_with("0x") || rest.starts_with("0X"))
        return rest.substr(2);
    return std::nullopt;
}

} // namespace

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error(conversionMessage(text)), message_(conversionMessage(text))
{
}

std::int32_t toInteger(std::string_view text)
{
    std::string_view rest = text;
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));

    bool negative = false;
    if (rest.starts_with('+') || rest.starts_with('-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    std::uint64_t magnitude = 0;
    if (const auto hexDigits = hexadecimalDigits(rest)) {
        if (!parseUnsigned(*hexDigits, 16, magnitude)
            || magnitude > std::numeric_limits<std::uint32_t>::max())
            throw ConversionError(text);
        // A hexadecimal value is a bit pattern: negate it modulo 2^32.
        const auto pattern = static_cast<std::uint32_t>(magnitude);
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }

    constexpr std::uint64_t largestNegative = std::uint64_t{1} << 31;
    if (!parseUnsigned(rest, 10, magnitude)
        || magnitude > (negative ? largestNegative : largestNegative - 1))
        throw ConversionError(text);
    return negative ? static_cast<std::int32_t>(0 - static_cast<std::int64_t>(magnitude))
                    : static_cast<std::int32_t>(magnitude);
}
