// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// One difficulty level: which radio button chooses it, the numbers it draws
// from and how the settings tab describes that range.
struct Level {
    int radioButton;             // 1 .. 6, the button that selects the level
    std::string_view caption;    // the button's text
    std::int32_t lowBound;
    std::int32_t span;           // the top of the range is lowBound + span
    std::string_view rangeText;  // shown on the settings tab
    int rangeLeft;               // left edge of the range text, in layout pixels
};

inline constexpr std::array<Level, 6> kLevels{{
    {1, "Тренировочный", 10, 89, "от 10 до 99", 98},
    {2, "Очень легкий", 100, 899, "от 100 до 999", 94},
    {3, "Легкий", 1000, 8999, "от 1000 до 9999", 88},
    {4, "Средний", 10000, 89999, "от 10000 до 99999", 84},
    {5, "Сложный", 100000, 899999, "от 100000 до 999999", 80},
    {6, "Очень сложный", 1000000, 8999999, "от 1000000 до 9999999", 72},
}};

// The second level: chosen when the window is created.
inline constexpr std::size_t kDefaultLevelIndex = 1;
