// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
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
inline constexpr std::string_view noneYet = "0";

// Texts made of the pieces above, put together as the program is compiled.
template <const std::string_view &...Pieces>
class Joined {
    static constexpr auto characters_ = [] {
        std::array<char, (Pieces.size() + ...)> all{};
        std::size_t next = 0;
        for (const std::string_view piece : {Pieces...}) {
            for (const char c : piece)
                all[next++] = c;
        }
        return all;
    }();

public:
    static constexpr std::string_view value{characters_.data(), characters_.size()};
};

// The answer before the first guess: no digit alike, none in its place.
inline constexpr std::string_view openingAnswer =
    Joined<countPrefix, noneYet, placedPrefix, noneYet, placedSuffix>::value;

// The page's own: what stands in the closed form's place, its button that
// opens the form again, and the name of the caption bar's close box.
inline constexpr std::string_view formClosed = "Игра закрыта.";
inline constexpr std::string_view startAgain = "Начать заново";
inline constexpr std::string_view closeBox = "Закрыть";

} // namespace texts
