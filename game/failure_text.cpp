// SPDX-License-Identifier: MIT
#include "failure_text.h"

#include "integer_conversion.h"

#include <cstddef>
#include <exception>

namespace {

// Laying out a message of a megabyte would keep a box from opening for
// seconds on every platform.
constexpr std::size_t kCharactersKeptAtEachEnd = 1000;
constexpr std::string_view kEllipsis = "\u2026";

bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Byte offsets of the first and last `count` characters of UTF-8 text.
std::size_t endOfFirstCharacters(std::string_view text, std::size_t count)
{
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        if (!isContinuationByte(text[at]) && seen++ == count)
            break;
    }
    return at;
}

std::size_t startOfLastCharacters(std::string_view text, std::size_t count)
{
    std::size_t at = text.size();
    for (std::size_t seen = 0; at > 0 && seen < count;) {
        --at;
        if (!isContinuationByte(text[at]))
            ++seen;
    }
    return at;
}

std::string shortened(std::string_view text)
{
    const std::size_t headEnd = endOfFirstCharacters(text, kCharactersKeptAtEachEnd);
    const std::size_t tailStart = startOfLastCharacters(text, kCharactersKeptAtEachEnd);
    if (tailStart <= headEnd)
        return std::string(text);
    std::string kept(text.substr(0, headEnd));
    kept.append(kEllipsis).append(text.substr(tailStart));
    return kept;
}

} // namespace

std::string errorBoxText(std::string_view failureMessage)
{
    std::string text = shortened(failureMessage);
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
    } catch (const ConversionError &failure) {
        return failure.message();
    } catch (const std::exception &failure) {
        return failure.what();
    } catch (...) {
        return "Unknown failure";
    }
}
