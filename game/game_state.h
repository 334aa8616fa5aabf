// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

// Everything the game remembers between two player actions. One instance lives
// as long as the window; it starts zeroed, so no game exists until the first
// newGame() that passes the tab check.
struct GameState {
    std::int32_t lowBound = 0;   // smallest number the level draws
    std::int32_t span = 0;       // a secret lies in lowBound .. lowBound + span - 1
    std::int32_t secret = 0;     // 0 until the first game starts
    std::string secretText;      // digit text of secret
    std::string guessText;       // digit text of the last scored guess
    std::int32_t placed = 0;     // last scored guess: digits in their place
    std::int32_t misplaced = 0;  // last scored guess: digits of the secret elsewhere
    std::int32_t attempts = 0;   // guesses scored in this game; a win is not counted
};
