// SPDX-License-Identifier: MIT
#include "failure_text.h"
#include "integer_conversion.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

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
}

} // namespace
