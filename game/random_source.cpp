// SPDX-License-Identifier: MIT
#include "random_source.h"

#include <chrono>
#include <utility>

namespace {

std::uint64_t systemClockNanoseconds()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Nanoseconds since the system clock's epoch, in 64 unsigned bits.
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

} // namespace

ClockSeededRandom::ClockSeededRandom() : ClockSeededRandom(systemClockNanoseconds) {}

ClockSeededRandom::ClockSeededRandom(Clock clock) : clock_(std::move(clock))
{
    reseedFromClock();
}

void ClockSeededRandom::reseedFromClock()
{
    const std::uint64_t reading = clock_();
    // Both 32-bit halves go into the seed, so readings that differ only in the high half still
    // seed differently.
    std::seed_seq seed{static_cast<std::uint32_t>(reading), static_cast<std::uint32_t>(reading >> 32)};
    engine_.seed(seed);
}

std::int32_t ClockSeededRandom::below(std::int32_t bound)
{
    // A non-positive bound would leave the range 0 .. bound - 1 with no values, so 0 returns
    // without a draw.
    if (bound <= 0)
        return 0;
    return std::uniform_int_distribution<std::int32_t>(0, bound - 1)(engine_);
}
