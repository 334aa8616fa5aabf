// SPDX-License-Identifier: MIT
#include "random_source.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Collects count draws from one source, in order, so that two sources can be compared draw by
// draw.
std::vector<std::int32_t> draws(RandomSource &random, int count, std::int32_t bound)
{
    std::vector<std::int32_t> result;
    for (int i = 0; i < count; ++i)
        result.push_back(random.below(bound));
    return result;
}

TEST(ClockSeededRandom, TheSameClockReadingGivesTheSameDraws)
{
    // Two sources whose clocks give the same reading must produce the same twenty draws, so the
    // draws depend on nothing but the clock reading.
    ClockSeededRandom first([] { return std::uint64_t{1234567890123}; });
    ClockSeededRandom second([] { return std::uint64_t{1234567890123}; });
    EXPECT_EQ(draws(first, 20, 899), draws(second, 20, 899));
}

TEST(ClockSeededRandom, ReseedingReadsTheClockAgain)
{
    std::uint64_t now = 1;
    ClockSeededRandom random([&now] { return now; });
    const auto atOne = draws(random, 20, 8999999);
    // Reseeding at reading 2 must change the draws. Going back to reading 1 must then replay the
    // first run from its start.
    now = 2;
    random.reseedFromClock();
    const auto atTwo = draws(random, 20, 8999999);
    now = 1;
    random.reseedFromClock();
    EXPECT_NE(atOne, atTwo);
    EXPECT_EQ(draws(random, 20, 8999999), atOne);
}

TEST(ClockSeededRandom, DrawsStayBelowTheBoundAndReachBothEnds)
{
    ClockSeededRandom random([] { return std::uint64_t{42}; });
    std::set<std::int32_t> seen;
    for (const std::int32_t draw : draws(random, 5000, 89)) {
        ASSERT_GE(draw, 0);
        ASSERT_LT(draw, 89);
        seen.insert(draw);
    }
    // Across 5000 draws below 89, every value from 0 to 88 must turn up, so both 0 and 88 are
    // reached.
    EXPECT_EQ(seen.size(), 89u);
}

TEST(ClockSeededRandom, ABoundWithNothingBelowItGivesZero)
{
    // No clock is given here. A bound of zero or below has no value under it, so below returns 0.
    ClockSeededRandom random;
    EXPECT_EQ(random.below(0), 0);
    EXPECT_EQ(random.below(-5), 0);
}

} // namespace
