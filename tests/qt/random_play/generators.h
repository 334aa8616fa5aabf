// SPDX-License-Identifier: MIT
#pragma once

#include "player_model.h"

#include <rapidcheck.h>

#include <cstdint>
#include <string>
#include <vector>

// What a player types or pastes into the entry, knowing the level and, by
// cheating, the secret: numbers in and out of the range, too many or too few
// digits, repeated digits, hexadecimal, signs, blanks, letters, the cheat
// word, and, when pasting, texts of 10,000 characters.
rc::Gen<std::string> entryText(const model::Window &window, bool longTexts);

// The draws a new game will take at this level: a few arbitrary ones, some
// of them with repeated digits and so rejected, then one whose digits differ.
rc::Gen<std::vector<std::int32_t>> drawsForLevel(int level);

// A text as the sequence's listing shows it: long ones by their two ends.
std::string shown(const std::string &text);
