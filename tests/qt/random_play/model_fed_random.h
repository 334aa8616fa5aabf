// SPDX-License-Identifier: MIT
#pragma once

#include "random_source.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

// Hands the window the draws the model chose for the next new game, so that
// the model knows every secret. A draw nobody queued, or one below another
// bound than the level's span, is a finding of its own: no answer to it
// could stand for the model's, and a made-up one can keep the secret's draw
// asking for ever. It is noted, for the player's thread to report at once,
// and fails the draw, which ends the handler that asked.
class ModelFedRandom final : public RandomSource {
public:
    struct UnqueuedDraw : std::logic_error {
        using std::logic_error::logic_error;
    };

    void queue(const std::vector<std::int32_t> &draws, std::int32_t span)
    {
        draws_.assign(draws.begin(), draws.end());
        span_ = span;
    }
    void reseedFromClock() override {}
    std::int32_t below(std::int32_t bound) override
    {
        if (draws_.empty() || bound != span_) {
            std::string what = "the window drew a number below " + std::to_string(bound) + " that nobody queued (";
            what += draws_.empty() ? "no draw was queued" : "the draws queued are below " + std::to_string(span_);
            what += ")";
            {
                const std::lock_guard lock(mutex_);
                if (firstUnexpected_.empty())
                    firstUnexpected_ = what;
            }
            ++unexpected;
            throw UnqueuedDraw(what);
        }
        const std::int32_t draw = draws_.front();
        draws_.pop_front();
        return draw;
    }
    std::size_t pending() const { return draws_.size(); }

    // What the first unexpected draw was, from any thread; empty while none was.
    std::string firstUnexpected() const
    {
        const std::lock_guard lock(mutex_);
        return firstUnexpected_;
    }

    std::atomic<int> unexpected = 0;

private:
    std::deque<std::int32_t> draws_;
    std::int32_t span_ = 0;
    mutable std::mutex mutex_;
    std::string firstUnexpected_;
};
