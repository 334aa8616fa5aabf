// SPDX-License-Identifier: MIT
#include "game.h"

#include "integer_conversion.h"
#include "main_window_port.h"
#include "random_source.h"
#include "texts.h"

#include <array>
#include <string>
#include <string_view>

namespace {

// The table is indexed by byte, so "1231" is reported at its second '1', and a '-' counts like a
// digit.
bool hasRepeatedDigit(std::string_view digits)
{
    std::array<bool, 256> seen{};
    for (const char digit : digits) {
        bool &before = seen[static_cast<unsigned char>(digit)];
        if (before)
            return true;
        before = true;
    }
    return false;
}

std::string digitText(std::int32_t number)
{
    return std::to_string(number);
}

} // namespace

Game::Game(MainWindowPort &window, RandomSource &random) : window_(window), random_(random) {}

// Only the bounds change; the current secret stays until the next draw.
void Game::selectLevel(const Level &level)
{
    state_.lowBound = level.lowBound;
    state_.span = level.span;
}

void Game::newGame()
{
    // The history is cleared and the generator reseeded even when the tab check below returns
    // early.
    window_.clearHistory();
    random_.reseedFromClock();
    // On the settings tab the game starts later, when the play tab is entered.
    if (window_.activeTabIndex() != kPlayTabIndex)
        return;
    window_.showMessage(std::string(texts::newGameStarted));
    drawSecret();
    state_.placed = 0;
    state_.misplaced = 0;
    state_.attempts = 0;
}

void Game::drawSecret()
{
    // A draw with a repeated digit is thrown away and drawn again, so every secret has distinct
    // digits.
    do {
        state_.secret = state_.lowBound + random_.below(state_.span);
        state_.secretText = digitText(state_.secret);
    } while (hasRepeatedDigit(state_.secretText));
}

void Game::game()
{
    // The cheat word shows the secret and counts no attempt.
    if (window_.entryText() == texts::cheatWord) {
        window_.showMessage(digitText(state_.secret));
        return;
    }
    // A ConversionError from toInteger leaves game() unhandled, with no state changed.
    const std::int32_t number = toInteger(window_.entryText());
    // Both ends are accepted: lowBound 10 and span 89 admit 10 to 99.
    if (number < state_.lowBound || number > state_.lowBound + state_.span) {
        window_.showMessage(std::string(texts::outOfRange));
        return;
    }
    if (number == state_.secret) {
        // A win neither counts as an attempt nor ends the game.
        window_.setHint(std::string(texts::won), texts::wonLeft);
        window_.setAnswer(texts::congratulations(state_.attempts), texts::congratulationsLeft);
        return;
    }
    score(number);
}

void Game::score(std::int32_t number)
{
    state_.placed = 0;
    state_.misplaced = 0;
    state_.guessText = digitText(number);
    // The text is rebuilt from the secret, so it matches the secret even when no draw has set it.
    state_.secretText = digitText(state_.secret);
    // Only positions both texts have are compared: without a drawn secret, or
    // after a level change, the two can differ in length.
    const std::string &guess = state_.guessText;
    const std::string &secret = state_.secretText;
    const std::size_t length = std::min(guess.size(), secret.size());
    // Every equal pair of characters counts once. Guess "12" against secret "21" gives placed 0
    // and misplaced 2. Guess "11" against "12" gives placed 1 (i=0, j=0) and misplaced 1 (i=1,
    // j=0).
    for (std::size_t i = 0; i < length; ++i) {
        for (std::size_t j = 0; j < length; ++j) {
            if (guess[i] == secret[j])
                ++(i == j ? state_.placed : state_.misplaced);
        }
    }
    window_.setAnswer(texts::answer(state_.placed + state_.misplaced, state_.placed), std::nullopt);
    // The attempt is counted before the history line is built, so the first scored guess is
    // numbered 1.
    ++state_.attempts;
    window_.addHistoryLine(texts::historyLine(state_.attempts, state_.guessText, state_.placed, state_.misplaced));
}
