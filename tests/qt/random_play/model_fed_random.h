// SPDX-License-Identifier: MIT
#pragma once

#include "random_source.h"

#include <cstdint>
#include <deque>
#include <vector>

// Hands the window the draws the model chose for the next new game, so that
// the model knows every secret. A draw nobody queued, or one below another
// bound than the level's span, is counted and answered with 0.
class ModelFedRandom final : public RandomSource {
public:
    void queue(const std::vector<std::int32_t> &draws, std::int32_t span)
    {
        draws_.assign(draws.begin(), draws.end());
        span_ = span;
    }
    void reseedFromClock() override {}
    std::int32_t below(std::int32_t bound) override
    {
        if (draws_.empty() || bound != span_) {
            ++unexpected;
            return 0;
        }
        const std::int32_t draw = draws_.front();
        draws_.pop_front();
        return draw;
    }
    std::size_t pending() const { return draws_.size(); }

    int unexpected = 0;

private:
    std::deque<std::int32_t> draws_;
    std::int32_t span_ = 0;
};
