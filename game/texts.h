// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string>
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
inline constexpr int congratulationsLeft = 26;
inline constexpr std::string_view noneYet = "0";

// The texts that tell facts of the game. In a format, %1 stands for the
// first fact its function takes, %2 for the second, and so on: a format may
// put them in any order, and each stands where the player reads it.

// The answer to a judged guess: how many of its digits the secret has, and
// how many of those stand in the secret's places.
inline constexpr std::string_view answerFormat =
    "Количество одинаковых чисел в вопросе и загаданом числе %1, из них %2 стоят на правильных местах";
// The history's line for a judged guess: its number in the game, the guess,
// its digits in their places ("быки") and elsewhere ("коровы").
inline constexpr std::string_view historyLineFormat = "%1) %2 - Б:%3 и К:%4";
// The answer to the winning guess: how many guesses were judged before it.
// Its line break is a '\r', as every text's is.
inline constexpr std::string_view congratulationsFormat = "Поздравляем Вас с победой!\rВы отгдали число с %1 попыток";

// The number of the fact whose gap begins at format[at], or 0 where none does.
constexpr std::size_t gapAt(std::string_view format, std::size_t at)
{
    if (format[at] != '%' || at + 1 == format.size() || format[at + 1] < '1' || format[at + 1] > '9')
        return 0;
    return static_cast<std::size_t>(format[at + 1] - '0');
}

// How many facts a format takes: the highest gap's number, each number up
// to it used.
constexpr std::size_t factsIn(std::string_view format)
{
    std::array<bool, 10> used{};
    std::size_t highest = 0;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const std::size_t gap = gapAt(format, at);
        used[gap] = true;
        highest = gap > highest ? gap : highest;
    }
    for (std::size_t gap = 1; gap <= highest; ++gap) {
        if (!used[gap])
            return 0;
    }
    return highest;
}
static_assert(factsIn(answerFormat) == 2);
static_assert(factsIn(historyLineFormat) == 4);
static_assert(factsIn(congratulationsFormat) == 1);

// A format with its gaps filled: calls out for each piece of the text in
// turn, a fact or a stretch of the format between two gaps.
template <typename Out>
constexpr void fill(std::string_view format, const std::string_view *facts, Out out)
{
    std::size_t from = 0;
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (const std::size_t gap = gapAt(format, at)) {
            out(format.substr(from, at - from));
            out(facts[gap - 1]);
            from = ++at + 1;
        }
    }
    out(format.substr(from));
}

template <std::size_t N>
std::string filled(std::string_view format, const std::array<std::string_view, N> &facts)
{
    std::string text;
    fill(format, facts.data(), [&text](std::string_view piece) { text += piece; });
    return text;
}

inline std::string answer(int alike, int placed)
{
    const std::string alikeText = std::to_string(alike);
    const std::string placedText = std::to_string(placed);
    return filled(answerFormat, std::array<std::string_view, 2>{alikeText, placedText});
}

inline std::string historyLine(int attempt, std::string_view guess, int placed, int misplaced)
{
    const std::string attemptText = std::to_string(attempt);
    const std::string placedText = std::to_string(placed);
    const std::string misplacedText = std::to_string(misplaced);
    return filled(historyLineFormat, std::array<std::string_view, 4>{attemptText, guess, placedText, misplacedText});
}

inline std::string congratulations(int attempts)
{
    const std::string attemptsText = std::to_string(attempts);
    return filled(congratulationsFormat, std::array<std::string_view, 1>{attemptsText});
}

// A format filled as the program is compiled.
template <const std::string_view &Format, const std::string_view &...Facts>
class Filled {
    static_assert(factsIn(Format) == sizeof...(Facts), "one fact for each gap");
    static constexpr std::array<std::string_view, sizeof...(Facts)> facts_{Facts...};
    static constexpr std::size_t size_ = [] {
        std::size_t size = 0;
        fill(Format, facts_.data(), [&size](std::string_view piece) { size += piece.size(); });
        return size;
    }();
    static constexpr auto characters_ = [] {
        std::array<char, size_> all{};
        std::size_t next = 0;
        fill(Format, facts_.data(), [&](std::string_view piece) {
            for (const char c : piece)
                all[next++] = c;
        });
        return all;
    }();

public:
    static constexpr std::string_view value{characters_.data(), characters_.size()};
};

// The answer before the first guess: no digit alike, none in its place.
inline constexpr std::string_view openingAnswer = Filled<answerFormat, noneYet, noneYet>::value;

// The page's own: what stands in the closed form's place, its button that
// opens the form again, and the name of the caption bar's close box.
inline constexpr std::string_view formClosed = "Игра закрыта.";
inline constexpr std::string_view startAgain = "Начать заново";
inline constexpr std::string_view closeBox = "Закрыть";

} // namespace texts
