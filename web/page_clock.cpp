// SPDX-License-Identifier: MIT
#include "page_clock.h"

#include <ctime>

std::uint64_t pageClockNanoseconds()
{
    std::timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // Seconds scaled to nanoseconds plus the fraction: 2 s and 5 ns give 2000000005.
    return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u + static_cast<std::uint64_t>(now.tv_nsec);
}
