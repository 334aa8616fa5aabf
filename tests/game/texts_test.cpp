// SPDX-License-Identifier: MIT
#include "texts.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace {

struct Format {
    std::string_view format;
    std::string_view filled;  // with the facts "a" and "bc"
};

// A gap stands anywhere, in any order, as often as the text needs it; a '%'
// that starts no gap is text.
constexpr std::array<Format, 7> kFormats{{
    {"%1%2", "abc"},
    {"%2, %1", "bc, a"},
    {"(%1) %2 %1", "(a) bc a"},
    {"100% %1 %2", "100% a bc"},
    {"%0 %1 %2 %", "%0 a bc %"},
    {"%1%%2", "a%bc"},
    {"Б:%2 и К:%1.", "Б:bc и К:a."},
}};

TEST(Texts, AFormatPutsEachFactInItsGaps)
{
    constexpr std::array<std::string_view, 2> facts{"a", "bc"};
    for (const Format &format : kFormats) {
        EXPECT_EQ(texts::filled(format.format, facts), format.filled) << format.format;
        EXPECT_EQ(texts::factsIn(format.format), 2u) << format.format;
    }
}

// A format that skips a fact's number takes none: the formats' checks as the
// program is compiled fail on it.
TEST(Texts, AFormatThatSkipsAFactTakesNone)
{
    EXPECT_EQ(texts::factsIn("%1 %3"), 0u);
    EXPECT_EQ(texts::factsIn("%2"), 0u);
    EXPECT_EQ(texts::factsIn("no gap"), 0u);
    EXPECT_EQ(texts::factsIn("%1 %2 %3 %4"), 4u);
}

// The opening answer, filled as the program is compiled, reads as the answer
// filled as it runs.
TEST(Texts, AFormatFilledAtCompileTimeReadsAsFilledAtRunTime)
{
    EXPECT_EQ(texts::openingAnswer, texts::answer(0, 0));
}

} // namespace
