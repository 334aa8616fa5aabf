// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// What the game says to the player.
namespace texts {

inline constexpr std::string_view judging = "Подсказка:";
inline constexpr int judgingLeft = 70;
inline constexpr std::string_view newGameStarted = "Новая игра началась!";
inline constexpr std::string_view cheatWord = "zulbak";
inline constexpr std::string_view outOfRange = "Вы ввели число, которое компьютер не мог загадать по правилам!";
inline constexpr std::string_view won = "Вы выйграли!";
inline constexpr int wonLeft = 65;
inline constexpr std::string_view congratulations = "Поздравляем Вас с победой!\rВы отгдали число с ";
inline constexpr std::string_view attemptsSuffix = " попыток";
inline constexpr int congratulationsLeft = 26;
inline constexpr std::string_view countPrefix = "Количество одинаковых чисел в вопросе и загаданом числе ";
inline constexpr std::string_view placedPrefix = ", из них ";
inline constexpr std::string_view placedSuffix = " стоят на правильных местах";

} // namespace texts
