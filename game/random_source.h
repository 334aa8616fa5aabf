// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <random>

// Where secrets come from. The rules reseed it from the clock at every new
// game and then draw from it; tests put in a fixed clock or a script.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    virtual void reseedFromClock() = 0;
    // A uniform draw in 0 .. bound - 1; 0 when bound is not positive.
    virtual std::int32_t below(std::int32_t bound) = 0;

protected:
    RandomSource() = default;
    RandomSource(const RandomSource &) = default;
    RandomSource &operator=(const RandomSource &) = default;
};

// A Mersenne Twister seeded from a clock reading (nanoseconds of the system
// clock unless another clock is given).
class ClockSeededRandom final : public RandomSource {
public:
    using Clock = std::function<std::uint64_t()>;

    ClockSeededRandom();
    explicit ClockSeededRandom(Clock clock);

    void reseedFromClock() override;
    std::int32_t below(std::int32_t bound) override;

private:
    Clock clock_;
    std::mt19937 engine_;
};
