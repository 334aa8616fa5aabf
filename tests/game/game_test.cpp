// SPDX-License-Identifier: MIT
#include "fake_window.h"
#include "game.h"
#include "integer_conversion.h"
#include "levels.h"
#include "random_source.h"
#include "scripted_random.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// The texts as the rules' examples give them, letter for letter: what pins
// each format. Elsewhere a text is built from its facts by its format.
const std::string kAnswerTo132 = "Количество одинаковых чисел в вопросе и загаданом числе 3, из них 1 стоят на правильных местах";
const std::string kLineFor132 = "1) 132 - Б:1 и К:2";
const std::string kCongratulationsAfterOne = "Поздравляем Вас с победой!\rВы отгдали число с 1 попыток";

// Builds lines by the program's own format; TheRulesExampleReadsLetterForLetter pins that format
// to kLineFor132.
std::string line(int attempt, const std::string &guess, int placed, int misplaced)
{
    return texts::historyLine(attempt, guess, placed, misplaced);
}

// A game at level 2 whose secret is 123 unless a test draws another.
class GameTest : public testing::Test {
protected:
    FakeWindow window;
    // The draw 23 plus level 2's lower bound 100 gives the secret 123.
    ScriptedRandom random{{23}};
    Game rules{window, random};

    // The level is chosen first because newGame draws within it; the calls are cleared afterwards
    // so a test sees only what its guesses log.
    void startOnPlayTab(const Level &level)
    {
        rules.selectLevel(level);
        window.tab = 0;
        rules.newGame();
        window.calls.clear();
    }
    void startOnPlayTab() { startOnPlayTab(kLevels[1]); }

    // game() reads the entry through the window, so it must be set first.
    void guess(const std::string &entry)
    {
        window.entry = entry;
        rules.game();
    }
};

TEST_F(GameTest, StateStartsZeroAndEmpty)
{
    // Before any level is chosen or any game drawn, every field is zero or empty.
    const GameState &state = rules.state();
    EXPECT_EQ(state.lowBound, 0);
    EXPECT_EQ(state.span, 0);
    EXPECT_EQ(state.secret, 0);
    EXPECT_EQ(state.secretText, "");
    EXPECT_EQ(state.guessText, "");
    EXPECT_EQ(state.placed, 0);
    EXPECT_EQ(state.misplaced, 0);
    EXPECT_EQ(state.attempts, 0);
}

TEST(LevelTable, EachLevelSpansExactlyTheNumbersWithItsDigitCount)
{
    for (const Level &level : kLevels) {
        // A level's digit count is one more than its radioButton number; at level 2, lowBound 100
        // has 3 digits, span 899 = 9 × 100 − 1, and the top 100 + 899 = 999.
        const auto digits = static_cast<std::size_t>(level.radioButton + 1);
        EXPECT_EQ(std::to_string(level.lowBound).size(), digits);
        EXPECT_EQ(level.span, 9 * level.lowBound - 1);
        EXPECT_EQ(std::to_string(level.lowBound + level.span), std::string(digits, '9'));
        EXPECT_EQ(level.rangeText, "от " + std::to_string(level.lowBound) + " до "
                                       + std::to_string(level.lowBound + level.span));
    }
    EXPECT_EQ(kLevels[kDefaultLevelIndex].caption, "Очень легкий");
}

TEST_F(GameTest, NewGameOnTheSettingsTabOnlyClearsTheHistory)
{
    startOnPlayTab();
    guess("132");
    const GameState before = rules.state();
    const int drawsBefore = static_cast<int>(random.bounds.size());

    window.tab = 1;
    window.calls.clear();
    // On the settings tab newGame only clears the history: no draw is made and the secret and
    // counters keep their values.
    rules.newGame();

    EXPECT_EQ(window.calls, Calls{"clearHistory"});
    EXPECT_TRUE(window.history.empty());
    EXPECT_EQ(static_cast<int>(random.bounds.size()), drawsBefore);
    EXPECT_EQ(rules.state().secret, before.secret);
    EXPECT_EQ(rules.state().attempts, before.attempts);
    EXPECT_EQ(rules.state().placed, before.placed);
    EXPECT_EQ(rules.state().misplaced, before.misplaced);
}

TEST_F(GameTest, NewGameAnnouncesBeforeItDrawsAndReseedsEveryTime)
{
    rules.selectLevel(kLevels[1]);
    window.tab = 0;
    std::size_t drawsWhileMessageOpen = 99;
    // Records how many draws were made while the message was open; 0 proves the message comes
    // before the draw.
    window.whileMessageShown = [&] { drawsWhileMessageOpen = random.bounds.size(); };

    rules.newGame();
    window.tab = 1;
    rules.newGame();

    EXPECT_EQ(window.calls, (Calls{"clearHistory", "showMessage Новая игра началась!", "clearHistory"}));
    EXPECT_EQ(drawsWhileMessageOpen, 0u);
    // Both calls reseed, the one on the settings tab too, although only one draws.
    EXPECT_EQ(random.reseeds, 2);
    EXPECT_EQ(rules.state().secret, 123);
    EXPECT_EQ(rules.state().secretText, "123");
}

TEST_F(GameTest, DrawsAgainUntilTheDigitsDiffer)
{
    // Level 1 adds each draw to 10: 1 gives 11 and 78 gives 88, each with a repeated digit and so
    // drawn again, and 0 gives 10, which is kept.
    ScriptedRandom repeats{{1, 78, 0, 13}};  // 11, 88, 10 (fine) at level 1
    Game game(window, repeats);
    game.selectLevel(kLevels[0]);
    window.tab = 0;
    game.newGame();
    EXPECT_EQ(game.state().secret, 10);
    // Each of the three draws is bounded by level 1's span, 89.
    EXPECT_EQ(repeats.bounds, (std::vector<std::int32_t>{89, 89, 89}));
}

TEST_F(GameTest, NewGameResetsTheCountersSoNumberingStartsAgain)
{
    startOnPlayTab();
    guess("132");
    guess("456");
    // newGame resets attempts, so "145" (1 placed, 0 misplaced against 123) is numbered 1 again.
    rules.newGame();
    guess("145");
    EXPECT_EQ(window.history, std::vector<std::string>{line(1, "145", 1, 0)});
    EXPECT_EQ(rules.state().attempts, 1);
}

TEST(Draws, EveryLevelGivesItsDigitCountDistinctDigitsAndNeverTheTop)
{
    FakeWindow window;
    window.tab = 0;
    // The clock is a counter the loop steps, so each reseed reads a different value.
    std::uint64_t now = 0;
    ClockSeededRandom random([&now] { return now; });
    Game game(window, random);
    for (const Level &level : kLevels) {
        game.selectLevel(level);
        std::set<std::int32_t> secrets;
        for (now = 0; now < 300; ++now) {
            game.newGame();
            const std::int32_t secret = game.state().secret;
            const std::string text = std::to_string(secret);
            ASSERT_EQ(text, game.state().secretText);
            ASSERT_EQ(text.size(), static_cast<std::size_t>(level.radioButton + 1)) << secret;
            ASSERT_NE(text.front(), '0');
            ASSERT_EQ(std::set<char>(text.begin(), text.end()).size(), text.size()) << secret;
            // The secret stays below lowBound + span, so level 2 never gives 999.
            ASSERT_LT(secret, level.lowBound + level.span);
            secrets.insert(secret);
        }
        EXPECT_GT(secrets.size(), 1u) << "a reseed from another clock reading draws another secret";
    }
}

TEST_F(GameTest, TheCheatWordShowsTheSecretAndChangesNothing)
{
    startOnPlayTab();
    guess("zulbak");
    // Only the secret is shown; no attempt is counted.
    EXPECT_EQ(window.calls, Calls{"showMessage 123"});
    EXPECT_EQ(rules.state().attempts, 0);
}

TEST_F(GameTest, TheCheatWordMustStandAlone)
{
    startOnPlayTab();
    // With a space or another case the word is an ordinary entry, which fails to convert and logs
    // nothing.
    for (const std::string entry : {" zulbak", "zulbak ", "Zulbak"}) {
        window.entry = entry;
        EXPECT_THROW(rules.game(), ConversionError) << entry;
    }
    EXPECT_TRUE(window.calls.empty());
}

TEST_F(GameTest, AnEntryThatIsNoIntegerThrowsAndChangesNothing)
{
    startOnPlayTab();
    guess("132");
    window.calls.clear();
    const GameState before = rules.state();
    window.entry = "abc";
    try {
        rules.game();
        FAIL() << "no exception";
    } catch (const ConversionError &error) {
        EXPECT_STREQ(error.what(), "'abc' is not a valid integer value");
    }
    // An empty entry also throws, and neither failing entry changes guessText or attempts.
    window.entry = "";
    EXPECT_THROW(rules.game(), ConversionError);
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(rules.state().guessText, before.guessText);
    EXPECT_EQ(rules.state().attempts, before.attempts);
}

TEST(Range, IsCheckedAtBothEndsOfEveryLevel)
{
    const std::string outOfRange = "showMessage Вы ввели число, которое компьютер не мог загадать по правилам!";
    // Draws giving 23, 123, 1023, 10234, 102345 and 1023456: neither end of a range wins.
    const std::int32_t draws[] = {13, 23, 23, 234, 2345, 23456};
    // Each level's draw gives a secret at neither end, for example 100 + 23 = 123 at level 2.
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        const Level &level = kLevels[i];
        FakeWindow window;
        window.tab = 0;
        ScriptedRandom random{{draws[i]}};
        Game game(window, random);
        game.selectLevel(level);
        game.newGame();
        const std::int32_t top = level.lowBound + level.span;
        // One below the range, one above it and a negative number each show only the out-of-range
        // message and count no attempt.
        for (const std::int32_t number : {level.lowBound - 1, top + 1, -level.lowBound}) {
            window.calls.clear();
            window.entry = std::to_string(number);
            game.game();
            EXPECT_EQ(window.calls, Calls{outOfRange}) << number;
        }
        // Both ends are inside the range and lose, so each counts one attempt, for 2 in all.
        for (const std::int32_t number : {level.lowBound, top}) {
            window.entry = std::to_string(number);
            game.game();
        }
        EXPECT_EQ(game.state().attempts, 2) << level.rangeText;
    }
}

TEST_F(GameTest, AWinShowsTheTextsAndNeitherCountsNorEndsTheGame)
{
    startOnPlayTab();
    guess("132");
    window.calls.clear();
    guess("123");
    // The hint moves to 65 and the answer to 26; the winning guess adds no history line, and
    // attempts stays at 1, from "132".
    EXPECT_EQ(window.calls, (Calls{"setHint Вы выйграли! @65", "setAnswer " + kCongratulationsAfterOne + " @26"}));
    EXPECT_EQ(rules.state().attempts, 1);
    EXPECT_EQ(window.history.size(), 1u);

    // A repeated win shows the same count, and the next guess is numbered 2, continuing from
    // before the win.
    guess("123");  // the same number wins again
    EXPECT_EQ(window.answer, kCongratulationsAfterOne);
    guess("456");  // and play goes on, numbered on from before the win
    EXPECT_EQ(window.history.back(), line(2, "456", 0, 0));
    EXPECT_EQ(window.answerLeft, 26) << "the answer keeps the left edge a win gave it";
}

TEST_F(GameTest, AWinningFirstGuessCountsNoAttempts)
{
    startOnPlayTab();
    guess("123");
    // A win on the first guess reports 0 attempts.
    EXPECT_EQ(window.answer, texts::congratulations(0));
    EXPECT_TRUE(window.history.empty());
}

TEST_F(GameTest, TheRulesExampleReadsLetterForLetter)
{
    startOnPlayTab();
    guess("132");
    EXPECT_EQ(window.calls, (Calls{"setAnswer " + kAnswerTo132, "addHistoryLine " + kLineFor132}));
}

// shown differs from entry where the entry converts: "0124" and " $7C" both become 124.
struct Scored {
    std::string entry;
    int placed;
    int misplaced;
    std::string shown;  // the guess as its history line shows it
};

void PrintTo(const Scored &scored, std::ostream *out)
{
    *out << '"' << scored.entry << '"';
}

// Runs each row on the GameTest fixture, with its secret 123.
class Scoring : public GameTest, public testing::WithParamInterface<Scored> {};

TEST_P(Scoring, AgainstTheSecret123)
{
    startOnPlayTab();
    guess(GetParam().entry);
    EXPECT_EQ(rules.state().placed, GetParam().placed);
    EXPECT_EQ(rules.state().misplaced, GetParam().misplaced);
    // The answer's count of alike digits is placed + misplaced, as "132" gives 1 + 2 = 3.
    EXPECT_EQ(window.calls, (Calls{"setAnswer " + texts::answer(GetParam().placed + GetParam().misplaced, GetParam().placed),
                                   "addHistoryLine " + line(1, GetParam().shown, GetParam().placed, GetParam().misplaced)}));
}

// "111" against 123: the first 1 is placed and each other 1 appears in the secret elsewhere, so 1
// placed and 2 misplaced; " $7C" is hex 124, with 1 and 2 placed.
INSTANTIATE_TEST_SUITE_P(Guesses, Scoring, testing::Values(
    Scored{"132", 1, 2, "132"},
    Scored{"321", 1, 2, "321"},
    Scored{"456", 0, 0, "456"},
    // A digit the guess repeats counts at each of its positions.
    Scored{"112", 1, 2, "112"},
    Scored{"111", 1, 2, "111"},
    Scored{"0124", 2, 0, "124"},
    Scored{" $7C", 2, 0, "124"},
    Scored{"999", 0, 0, "999"}),
    [](const auto &row) { return "case" + std::to_string(row.index); });

TEST_F(GameTest, HistoryLinesAreNumberedFromOne)
{
    startOnPlayTab();
    for (const std::string entry : {"456", "132", "124"})
        guess(entry);
    // The guess text keeps the last judged guess.
    EXPECT_EQ(window.history, (std::vector<std::string>{line(1, "456", 0, 0), line(2, "132", 1, 2), line(3, "124", 2, 0)}));
    EXPECT_EQ(rules.state().guessText, "124");
}

// Without a drawn secret, or after a level change under a running game, the
// guess and the secret differ in length; only shared positions are compared.
TEST_F(GameTest, ScoringComparesOnlyPositionsBothTextsHave)
{
    // No game was drawn, so the secret text is empty and "100" shares no position with it, scoring
    // 0 and 0.
    rules.selectLevel(kLevels[1]);
    guess("100");
    EXPECT_EQ(window.history.back(), line(1, "100", 0, 0));

    // The draw 13 plus 10 gives the secret 23, and the level then changes to four digits without a
    // new game.
    ScriptedRandom draws23{{13}};
    Game twoDigits(window, draws23);
    twoDigits.selectLevel(kLevels[0]);
    window.tab = 0;
    twoDigits.newGame();
    twoDigits.selectLevel(kLevels[2]);
    // "2340" is in range at the new level, and only its first two digits are compared with "23",
    // so 2 are placed.
    window.entry = "2340";
    twoDigits.game();
    EXPECT_EQ(twoDigits.state().placed, 2);
    EXPECT_EQ(twoDigits.state().misplaced, 0);
    EXPECT_EQ(window.history.back(), line(1, "2340", 2, 0));
}

} // namespace
