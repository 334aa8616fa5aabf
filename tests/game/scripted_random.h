// SPDX-License-Identifier: MIT
#pragma once

#include "random_source.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

// Hands out the given draws in order, the last one again once they run out,
// and counts reseeds and draws. A rule that keeps drawing past any sensible
// count fails the test instead of hanging it.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<std::int32_t> draws) : draws_(std::move(draws)) {}

    void reseedFromClock() override { ++reseeds; }
    std::int32_t below(std::int32_t bound) override
    {
        if (bounds.size() >= 1000)
            throw std::runtime_error("drew a thousand times without settling");
        bounds.push_back(bound);
        return draws_.at(std::min(next_++, draws_.size() - 1));
    }

    int reseeds = 0;
    std::vector<std::int32_t> bounds;

private:
    std::vector<std::int32_t> draws_;
    std::size_t next_ = 0;
};
