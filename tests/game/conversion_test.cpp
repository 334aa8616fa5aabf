// SPDX-License-Identifier: MIT
#include "integer_conversion.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// One text toInteger must accept, with the 32-bit value it must give.
struct Accepted {
    std::string text;
    std::int32_t value;
};

// gtest calls this to name a failing parameter; the text is cut to 40 characters so the row of
// 100001 characters does not flood the output.
void PrintTo(const Accepted &accepted, std::ostream *out)
{
    *out << '"' << accepted.text.substr(0, 40) << '"';
}

class ConversionAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(ConversionAccepts, GivesTheValue)
{
    EXPECT_EQ(toInteger(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Hex values wrap as 32-bit two's complement, so "$FFFFFFFF" gives -1 and "-$FFFFFFFF" negates
// that to 1, while "-$80000000" stays the minimum. The names are row indexes, since the texts
// themselves make no valid test names.
INSTANTIATE_TEST_SUITE_P(Forms, ConversionAccepts, testing::Values(
    Accepted{"0", 0},
    Accepted{"123", 123},
    Accepted{"0123", 123},
    Accepted{" 123", 123},
    Accepted{"    -5", -5},
    Accepted{"+7", 7},
    Accepted{"-0", 0},
    Accepted{"2147483647", std::numeric_limits<std::int32_t>::max()},
    Accepted{"-2147483648", std::numeric_limits<std::int32_t>::min()},
    Accepted{"+0002147483647", std::numeric_limits<std::int32_t>::max()},
    Accepted{"$7B", 123},
    Accepted{"$7b", 123},
    Accepted{"x7B", 123},
    Accepted{"X7b", 123},
    Accepted{"0x7B", 123},
    Accepted{"0X7b", 123},
    Accepted{"-$10", -16},
    Accepted{"+x10", 16},
    Accepted{"$7FFFFFFF", std::numeric_limits<std::int32_t>::max()},
    Accepted{"$80000000", std::numeric_limits<std::int32_t>::min()},
    Accepted{"$FFFFFFFF", -1},
    Accepted{"-$FFFFFFFF", 1},
    Accepted{"-$80000000", std::numeric_limits<std::int32_t>::min()},
    // Leading zeros are not significant digits.
    Accepted{"$00000000FFFFFFFF", -1},
    Accepted{std::string(100000, '0') + "5", 5}),
    [](const auto &row) { return "case" + std::to_string(row.index); });

// One text toInteger must refuse.
class ConversionRejects : public testing::TestWithParam<std::string> {};

TEST_P(ConversionRejects, WithTheEntryInTheMessage)
{
    const std::string &text = GetParam();
    // A text that converts adds a failure, and a refusal is checked by its message. Any exception
    // other than ConversionError escapes and fails the test.
    try {
        toInteger(text);
        ADD_FAILURE() << '"' << text << "\" was accepted";
    } catch (const ConversionError &error) {
        // The entry is quoted exactly as given, so " " and "123 " keep their spaces in the
        // message.
        EXPECT_EQ(error.message(), "'" + text + "' is not a valid integer value");
    }
}

// The rows cover trailing or tab whitespace, a sign or a prefix with no digits, a sign after a
// prefix, values one past each 32-bit end, hex past eight significant digits, "zulbak" in any
// spacing or case, and non-ASCII bytes.
INSTANTIATE_TEST_SUITE_P(Forms, ConversionRejects, testing::Values(
    "", " ", "abc", "123 ", "\t123", "12a", "1.5", "1e3", "0b101",
    "+", "-", "+-1", "--1", "- 1", "$", "x", "0x", "$$1", "0$1", "$-1", "0x-1", "$G", "$ 1",
    "2147483648", "-2147483649", "99999999999999999999999",
    "$100000000", "-$100000000", "0x123456789",
    "zulbak ", " zulbak", "ZULBAK",
    "\xd9\xa1\xd9\xa2\xd9\xa3",          // Arabic-Indic digits
    "\xef\xbc\x91\xef\xbc\x92",          // full-width digits
    "\xff\xfe\x80",                      // not UTF-8 at all
    std::string("12\0" "3", 4),          // an embedded NUL
    std::string(100000, '7'),
    std::string(100000, '\xff')),
    [](const auto &row) { return "case" + std::to_string(row.index); });

// Catching the error as std::exception requires ConversionError to derive from it, with what()
// giving the same text as message().
TEST(Conversion, MessageNamesTheEntryExactlyAsTyped)
{
    EXPECT_THROW(toInteger("abc"), ConversionError);
    try {
        toInteger("abc");
    } catch (const std::exception &error) {
        EXPECT_STREQ(error.what(), "'abc' is not a valid integer value");
    }
}

} // namespace
