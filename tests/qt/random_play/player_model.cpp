// SPDX-License-Identifier: MIT
#include "player_model.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace model {

const char *const kFirstHint = "Введите первый вопрос!";
const char *const kHint = "Подсказка:";
const char *const kNewGame = "Новая игра началась!";
const char *const kOutOfRange = "Вы ввели число, которое компьютер не мог загадать по правилам!";
// judge compares the whole entry with this word, so "ZULBAK" or " zulbak" goes on to convert and
// is rejected.
const char *const kCheatWord = "zulbak";

namespace {

// A box shows a message of more than 2000 characters by its two ends, so
// that laying it out does not keep the box from opening.
std::string shownInBox(const std::string &utf8)
{
    // starts holds the byte offset of each UTF-8 character, found by skipping continuation bytes
    // of the form 10xxxxxx.
    constexpr std::size_t kept = 1000;
    std::vector<std::size_t> starts;  // where each character begins
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    }
    if (starts.size() <= 2 * kept)
        return utf8;
    // Keeps the first and last 1000 characters around an ellipsis. With 2001 characters, the text
    // is cut before offset starts[1000] and resumes at starts[1001], so character 1000 is dropped.
    return utf8.substr(0, starts[kept]) + "\u2026" + utf8.substr(starts[starts.size() - kept]);
}

} // namespace

const char *nameOf(Focus focus)
{
    switch (focus) {
    case Focus::TabStrip: return "tab strip";
    case Focus::Entry: return "entry";
    case Focus::History: return "history";
    case Focus::AcceptButton: return "button";
    case Focus::CheckedLevel: return "checked level";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

// Level k runs from 10^k to 10^(k+1) - 1, so its numbers have k + 1 digits. Any k outside 1 to 6
// throws.
const Level &level(int k)
{
    static const std::array<Level, 6> levels{{
        {10, 99, "от 10 до 99", 98},
        {100, 999, "от 100 до 999", 94},
        {1000, 9999, "от 1000 до 9999", 88},
        {10000, 99999, "от 10000 до 99999", 84},
        {100000, 999999, "от 100000 до 999999", 80},
        {1000000, 9999999, "от 1000000 до 9999999", 72},
    }};
    if (k < 1 || k > 6)
        throw std::out_of_range("no such level");
    return levels[static_cast<std::size_t>(k - 1)];
}

// Sorting brings equal digits next to each other. 121 sorts to "112", whose equal neighbours make
// it false.
bool digitsDiffer(std::int32_t number)
{
    const std::string digits = std::to_string(number);
    std::string sorted = digits;
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

// Returns the first draw whose number has differing digits. At level 1, draws {23, 5} reject 33
// and give 15. It returns nullopt if no draw qualifies.
std::optional<std::int32_t> secretFrom(int levelNumber, const std::vector<std::int32_t> &draws)
{
    for (const std::int32_t draw : draws) {
        const std::int32_t number = level(levelNumber).low + draw;
        if (digitsDiffer(number))
            return number;
    }
    return std::nullopt;
}

// Counts draws up to and including the accepted one, matching secretFrom; for {23, 5} that is 2.
// When none is accepted, every draw counts as used.
std::size_t drawsTaken(int levelNumber, const std::vector<std::int32_t> &draws)
{
    for (std::size_t i = 0; i < draws.size(); ++i) {
        if (digitsDiffer(level(levelNumber).low + draws[i]))
            return i + 1;
    }
    return draws.size();
}

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Keeps the low 32 bits as a signed value: 0xFFFFFFFF gives -1 and 0x80000000 gives the int32
// minimum.
std::int32_t wrapped(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value) & 0xFFFFFFFFu));
}

} // namespace

// Accepts leading blanks, one sign, then a prefix of "$", "x", "X", "0x" or "0X". A sign or prefix
// with nothing after it, or any other character including a trailing blank, gives nullopt.
std::optional<std::int32_t> convert(const std::string &entry)
{
    std::size_t at = entry.find_first_not_of(' ');
    if (at == std::string::npos)
        return std::nullopt;
    bool negative = false;
    if (entry[at] == '+' || entry[at] == '-') {
        negative = entry[at] == '-';
        ++at;
    }
    bool hex = false;
    if (at < entry.size() && (entry[at] == '$' || entry[at] == 'x' || entry[at] == 'X')) {
        hex = true;
        ++at;
    } else if (at + 1 < entry.size() && entry[at] == '0' && (entry[at + 1] == 'x' || entry[at + 1] == 'X')) {
        hex = true;
        at += 2;
    }
    if (at == entry.size())
        return std::nullopt;

    std::int64_t value = 0;
    int significant = 0;
    for (; at < entry.size(); ++at) {
        const int digit = hex ? hexDigit(entry[at]) : (entry[at] >= '0' && entry[at] <= '9' ? entry[at] - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        if (value == 0 && digit == 0)
            continue;  // leading zeros count for nothing
        if (hex) {
            // More than 8 significant hex digits are rejected, so "$100000000" fails while
            // "$000000001" passes.
            if (++significant > 8)
                return std::nullopt;
            value = value * 16 + digit;
        } else {
            value = value * 10 + digit;
            // Stopping just past 2^31 keeps the 64-bit sum from overflowing, while still letting
            // "-2147483648" through.
            if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
                return std::nullopt;
        }
    }
    if (hex) {
        // A hex value is a bit pattern: "$FFFFFFFF" gives -1 and "-$FFFFFFFF" gives 1. For
        // "-$80000000", negating the int32 minimum in 64 bits gives 2^31, which wraps back to the
        // minimum.
        const std::int64_t pattern = wrapped(value);
        return wrapped(negative ? -pattern : pattern);
    }
    if (negative)
        return static_cast<std::int32_t>(-value);
    // A positive 2147483648 passed the loop only for the negative case and is rejected here.
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// The entry counts as selected only when reached by keyboard, or when focus stays on an entry that
// was already selected.
void Window::moveFocus(Focus to, bool byKeyboard)
{
    if (to == Focus::Entry)
        entrySelected = byKeyboard || (focus == Focus::Entry && entrySelected);
    else
        entrySelected = false;
    focus = to;
}

std::vector<Focus> Window::tabStops() const
{
    // The second page offers only the tab strip and the checked level. The button is a stop on the
    // first page only while it is enabled.
    if (tab == 1)
        return {Focus::TabStrip, Focus::CheckedLevel};
    std::vector<Focus> stops{Focus::TabStrip, Focus::Entry, Focus::History};
    if (acceptEnabled)
        stops.push_back(Focus::AcceptButton);
    return stops;
}

void Window::showBox(BoxKind kind, std::string text)
{
    // Saves the current focus and selection so that closing restores them. With no secret
    // attached, closing starts no game.
    box = Box{kind, std::move(text), focus, entrySelected, std::nullopt};
}

void Window::typeEntry(const std::string &text)
{
    moveFocus(Focus::Entry, false);
    entry = text;
    entrySelected = false;
}

void Window::typeOverSelection(const std::string &text)
{
    entry = text;
    entrySelected = false;
}

void Window::clickAccept()
{
    moveFocus(Focus::AcceptButton, false);
    judge();
}

void Window::pressFocusedAccept()
{
    judge();
}

// Order matters: the cheat word, then parsing, range, win, and scoring. Only a scored guess counts
// an attempt and adds a history line, so congratulations gets the attempts made before the winning
// one.
void Window::judge()
{
    hint = kHint;
    hintLeft = 70;
    if (entry == kCheatWord) {
        showBox(BoxKind::Message, std::to_string(secret));
        return;
    }
    const std::optional<std::int32_t> number = convert(entry);
    if (!number) {
        showBox(BoxKind::Error, shownInBox("'" + entry + "' is not a valid integer value") + ".");
        return;
    }
    if (*number < model::level(level).low || *number > model::level(level).high) {
        showBox(BoxKind::Message, kOutOfRange);
        return;
    }
    if (*number == secret) {
        hint = expected::kWon;
        hintLeft = 65;
        answer = expected::congratulations(attempts);
        answerLeft = 26;
        return;
    }
    const std::string guess = std::to_string(*number);
    const std::string digits = std::to_string(secret);
    int placed = 0;
    int misplaced = 0;
    // Since the secret's digits differ, find gives each digit's only position. Secret 1234 and
    // guess 1325 give 1 placed and 2 misplaced. A guess of 1111 gives 1 placed and 3 misplaced,
    // because every '1' finds position 0.
    for (std::size_t i = 0; i < guess.size(); ++i) {
        const std::size_t at = digits.find(guess[i]);
        if (at == i)
            ++placed;
        else if (at != std::string::npos)
            ++misplaced;
    }
    answer = expected::answer(placed + misplaced, placed);
    ++attempts;
    history.push_back(expected::historyLine(attempts, guess, placed, misplaced));
}

void Window::startNewGame(Focus focusAfter, bool selectedAfter, const std::vector<std::int32_t> &draws)
{
    history.clear();
    // On the second page the model only re-enables the button: no box and no secret.
    if (tab != 0) {
        acceptEnabled = true;
        return;
    }
    // The secret is installed only when the box closes. If no draw was accepted, secretOnClose is
    // empty and closing starts no game.
    box = Box{BoxKind::Message, kNewGame, focusAfter, selectedAfter, secretFrom(level, draws)};
    pendingDraws = drawsTaken(level, draws);
}

void Window::newGame(const std::vector<std::int32_t> &draws)
{
    startNewGame(focus, entrySelected, draws);
}

void Window::selectTab(int index, Focus focusAfter, bool selectedAfter, const std::vector<std::int32_t> &draws)
{
    tab = index;
    // Selecting the first page always starts a new game, and the given focus takes effect when its
    // box closes. Otherwise focus moves at once.
    if (index == 0)
        startNewGame(focusAfter, selectedAfter, draws);
    else
        moveFocus(focusAfter, selectedAfter);
}

void Window::clickTab(int index, const std::vector<std::int32_t> &draws)
{
    moveFocus(Focus::TabStrip, false);
    // Clicking the shown tab only focuses the strip.
    if (index != tab)
        selectTab(index, Focus::TabStrip, false, draws);
}

void Window::switchTabByKeyboard(const std::vector<std::int32_t> &draws)
{
    const int next = 1 - tab;
    if (next == 0) {
        moveFocus(Focus::TabStrip, false);  // the shown page's control loses the focus with its page
        selectTab(next, Focus::Entry, true, draws);
    } else {
        selectTab(next, Focus::CheckedLevel, false, draws);
    }
}

void Window::arrowOnTabStrip(int step, const std::vector<std::int32_t> &draws)
{
    // No wrapping: an arrow past either end does nothing.
    const int next = tab + step;
    if (next >= 0 && next <= 1)
        selectTab(next, Focus::TabStrip, false, draws);
}

void Window::tabKey(int step)
{
    const std::vector<Focus> stops = tabStops();
    const auto at = std::find(stops.begin(), stops.end(), focus);
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    // A focus missing from the stops counts as the first stop. Adding count keeps the index
    // non-negative: with 4 stops, from 0 and step -1, the result is 3.
    const std::ptrdiff_t from = at == stops.end() ? 0 : at - stops.begin();
    moveFocus(stops[static_cast<std::size_t>((from + step + count) % count)], true);
}

void Window::chooseLevel(int k)
{
    // Only the level changes. A running game keeps its secret, while judge checks the range
    // against the new level.
    level = k;
}

void Window::clickLevel(int k)
{
    moveFocus(Focus::CheckedLevel, false);
    if (k != level)
        chooseLevel(k);
}

void Window::arrowOnLevel(int step)
{
    // Wraps around: level 6 plus 1 gives 1, and level 1 minus 1 gives 6.
    chooseLevel((level - 1 + step + 6) % 6 + 1);
}

void Window::closeBox()
{
    // Requires an open box. A box carrying a secret starts the game here, with attempts reset and
    // the button enabled.
    const Box closed = *box;
    box.reset();
    if (closed.secretOnClose) {
        secret = *closed.secretOnClose;
        gameRuns = true;
        attempts = 0;
        acceptEnabled = true;
        pendingDraws = 0;
    }
    focus = closed.focusAfter;
    entrySelected = closed.entrySelectedAfter;
}

} // namespace model
