// SPDX-License-Identifier: MIT
#pragma once

#include "game_state.h"
#include "levels.h"

class MainWindowPort;
class RandomSource;

// The rules of one game of guessing a number with distinct digits. They act on
// the window only through MainWindowPort and keep everything in GameState.
class Game {
public:
    Game(MainWindowPort &window, RandomSource &random);

    // Stores the level's bounds; a game in progress keeps its secret.
    void selectLevel(const Level &level);
    // Empties the history; on the play tab announces and draws a new secret.
    void newGame();
    // Judges the entry: cheat word, conversion, range, win or score.
    // Throws ConversionError for an entry that is no integer.
    void game();

    const GameState &state() const { return state_; }

private:
    void drawSecret();
    void score(std::int32_t number);

    MainWindowPort &window_;
    RandomSource &random_;
    GameState state_;
};
