// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// What the game says about a guess, built from the facts a test knows: the
// one place the C++ tests spell out these texts. Written from the rules, not
// taken from the program's own texts, so that a test of a front end (and
// the random play's model above all) checks what the program shows instead
// of repeating it. The core's tests pin the program's texts to the rules'
// examples; a change of a text changes it here once, for every C++ test.
// Standard library only: the Qt, Windows and page tests all include it.
namespace expected {

// The answer to a judged guess: digits alike, and of those, in their place.
inline std::string answer(int alike, int placed)
{
    return "Количество одинаковых чисел в вопросе и загаданом числе " + std::to_string(alike) + ", из них "
        + std::to_string(placed) + " стоят на правильных местах";
}

// The answer before the first guess.
inline std::string openingAnswer()
{
    return answer(0, 0);
}

// The history's line for the attempt-th judged guess of a game.
inline std::string historyLine(int attempt, std::string_view guess, int placed, int misplaced)
{
    return std::to_string(attempt) + ") " + std::string(guess) + " - Б:" + std::to_string(placed) + " и К:"
        + std::to_string(misplaced);
}

// The hint and the answer to the winning guess, after attempts judged
// guesses. The answer breaks its line with a '\r', which a front end may
// show as another line break.
inline constexpr std::string_view kWon = "Вы выйграли!";
inline std::string congratulations(int attempts, std::string_view lineBreak = "\r")
{
    return "Поздравляем Вас с победой!" + std::string(lineBreak) + "Вы отгдали число с " + std::to_string(attempts)
        + " попыток";
}

} // namespace expected
