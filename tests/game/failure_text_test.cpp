// SPDX-License-Identifier: MIT
#include "failure_text.h"
#include "integer_conversion.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

// "a/" gains a stop because '/' is one above '.', while "a-", "Stop!" and "Done." do not; an empty
// message stays empty.
TEST(ErrorBoxText, EndsWithAFullStopOnlyAfterACharacterAboveIt)
{
    const struct {
        std::string message;
        std::string shown;
    } cases[] = {
        {"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"a-", "a-"},          // just below '.'
        {"a/", "a/."},         // just above
        {"code 7", "code 7."},
        {"Сбой", "Сбой."},     // a multi-byte character
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorBoxText(c.message), c.shown) << c.message;
}

TEST(ErrorBoxText, KeepsTheEndsOfAMessageTooLongToLayOut)
{
    // 2000 characters are still shown whole, with only the stop added.
    const std::string twoThousand(2000, '7');
    EXPECT_EQ(errorBoxText(twoThousand), twoThousand + ".");

    // Characters, not bytes, are counted, and none is cut in two.
    std::string cyrillic;
    for (int i = 0; i < 1500; ++i)
        cyrillic += "ж";
    const std::string message = "'" + cyrillic + "q" + cyrillic + "' is not a valid integer value";
    const std::string shown = errorBoxText(message);
    // Of the 3032 characters, the first 1000 (the quote and 999 'ж') and the last 1000 (970 'ж'
    // and the 30-character tail) stay, joined by an ellipsis, so the 'q' is dropped; substr counts
    // bytes, hence twice the count for the two-byte 'ж'.
    EXPECT_EQ(shown, "'" + cyrillic.substr(0, 999 * 2) + "\u2026" + cyrillic.substr(0, 970 * 2)
                         + "' is not a valid integer value.");
}

// The message is read inside the catch, where the thrown exception is still current; a call that
// throws nothing gives a marker text instead.
std::string messageOf(const std::function<void()> &fail)
{
    try {
        fail();
    } catch (...) {
        return currentFailureMessage();
    }
    return "nothing thrown";
}

TEST(CurrentFailureMessage, IsTheMessageOfWhateverIsThrown)
{
    EXPECT_EQ(messageOf([] { throw std::runtime_error("Сбой"); }), "Сбой");
    EXPECT_EQ(messageOf([] { toInteger("abc"); }), "'abc' is not a valid integer value");
    EXPECT_EQ(messageOf([] { throw 42; }), "Unknown failure");
    // A text with a NUL in it is quoted whole.
    EXPECT_EQ(messageOf([] { toInteger(std::string_view("1\0" "2", 3)); }),
              std::string("'1\0" "2' is not a valid integer value", 34));
}

} // namespace
