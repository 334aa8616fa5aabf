// SPDX-License-Identifier: MIT
#include "fake_window.h"
#include "form_description.h"
#include "form_handlers.h"
#include "integer_conversion.h"
#include "levels.h"
#include "scripted_random.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// The window's handlers on a fresh window: settings tab in front, level 2
// chosen by FormCreate, the secret 123 when a game starts.
class FormHandlersTest : public testing::Test {
protected:
    // Members are built in declaration order, so window and random exist before handlers is
    // constructed from them.
    FakeWindow window;
    // The one draw, 23, added to level 2's lower bound 100 gives the secret 123.
    ScriptedRandom random{{23}};
    FormHandlers handlers{window, random};

    // FormCreate runs before each test, so every test starts with level 2 chosen and nothing
    // logged.
    void SetUp() override { handlers.FormCreate(); }
};

TEST_F(FormHandlersTest, CreatingTheFormChoosesLevelTwoAndNothingElse)
{
    // Level 2 covers 100 to 999: span 899 is 9 × 100 − 1, the distance from the lower bound to the
    // top. The secret is still 0 because FormCreate draws nothing.
    EXPECT_EQ(handlers.state().lowBound, 100);
    EXPECT_EQ(handlers.state().span, 899);
    EXPECT_EQ(handlers.state().secret, 0);
    EXPECT_EQ(window.calls, Calls{});
    EXPECT_FALSE(window.guessButtonEnabled);
}

TEST_F(FormHandlersTest, ChoosingALevelShowsItsRangeAndStartsNoGame)
{
    // Each click logs exactly one call; the loop ends on the last level, so its range text and
    // left edge 72 stay in the window.
    for (std::size_t index = 0; index < kLevels.size(); ++index) {
        window.calls.clear();
        handlers.RadioButtonClick(index);
        const Level &level = kLevels[index];
        EXPECT_EQ(window.calls, Calls{"setRangeText " + std::string(level.rangeText) + " @"
                                      + std::to_string(level.rangeLeft)});
        EXPECT_EQ(handlers.state().lowBound, level.lowBound);
        EXPECT_EQ(handlers.state().span, level.span);
    }
    EXPECT_EQ(window.rangeText, "от 1000000 до 9999999");
    EXPECT_EQ(window.rangeLeft, 72);
    EXPECT_EQ(handlers.state().secret, 0);
    // Index 6 is one past the six levels and throws out_of_range.
    EXPECT_THROW(handlers.RadioButtonClick(6), std::out_of_range);
}

TEST_F(FormHandlersTest, AClickOnTheChosenLevelChangesNothing)
{
    // The default level is already chosen after FormCreate, so clicking it logs nothing; a second
    // click on level 0 likewise repeats nothing.
    handlers.RadioButtonClick(kDefaultLevelIndex);
    EXPECT_EQ(window.calls, Calls{});

    handlers.RadioButtonClick(0);
    handlers.RadioButtonClick(0);
    EXPECT_EQ(window.calls, Calls{"setRangeText от 10 до 99 @98"});
    EXPECT_EQ(handlers.chosenLevel(), 0u);

    // Back to the level chosen at start: it applies again.
    window.calls.clear();
    handlers.RadioButtonClick(kDefaultLevelIndex);
    EXPECT_EQ(window.calls, Calls{"setRangeText от 100 до 999 @94"});
    EXPECT_EQ(handlers.state().lowBound, 100);
}

TEST_F(FormHandlersTest, OnlyEnteringThePlayTabStartsAGame)
{
    // Tab 1 is the settings tab; only tab 0, the play tab, starts a game, and the message comes
    // before the button is enabled.
    handlers.PageControl1Change();  // the settings tab is in front
    EXPECT_EQ(window.calls, Calls{});

    window.tab = 0;
    handlers.PageControl1Change();
    EXPECT_EQ(window.calls, (Calls{"clearHistory", "showMessage Новая игра началась!", "enableGuessButton"}));
    EXPECT_EQ(handlers.state().secret, 123);
}

TEST_F(FormHandlersTest, NewGameOnTheSettingsTabOnlyEmptiesTheHistoryAndEnablesTheButton)
{
    // On the settings tab no game is announced and no secret is drawn; on the play tab the same
    // command also announces a game.
    handlers.N2Click();
    EXPECT_EQ(window.calls, (Calls{"clearHistory", "enableGuessButton"}));
    EXPECT_EQ(handlers.state().secret, 0);

    window.calls.clear();
    window.tab = 0;
    handlers.N2Click();
    EXPECT_EQ(window.calls, (Calls{"clearHistory", "showMessage Новая игра началась!", "enableGuessButton"}));
}

TEST_F(FormHandlersTest, ExitClosesTheWindow)
{
    handlers.N4Click();
    EXPECT_EQ(window.calls, Calls{"closeWindow"});
}

TEST_F(FormHandlersTest, AcceptSetsTheHintBeforeJudging)
{
    // Entering the play tab draws 123, so "132" is judged with 1 digit placed and 2 misplaced.
    window.tab = 0;
    handlers.PageControl1Change();
    window.calls.clear();

    window.entry = "132";
    handlers.Button1Click();
    EXPECT_EQ(window.calls.front(), "setHint Подсказка: @70");
    EXPECT_EQ(window.calls.back(), "addHistoryLine " + texts::historyLine(1, "132", 1, 2));

    // An entry that is no integer leaves after the hint, with nothing else done.
    window.calls.clear();
    window.entry = "abc";
    // The conversion error leaves Button1Click uncaught, after the hint is set, and no attempt is
    // counted.
    EXPECT_THROW(handlers.Button1Click(), ConversionError);
    EXPECT_EQ(window.calls, Calls{"setHint Подсказка: @70"});
    EXPECT_EQ(handlers.state().attempts, 1);
}

// A front end runs the menu's commands and clicks its buttons by what the
// description lists; each must reach its handler.
TEST_F(FormHandlersTest, TheMenuCommandsAndTheButtonsRunTheirHandlers)
{
    // Each command with the calls it must log on a window whose settings tab is in front;
    // Command::None runs nothing.
    const struct {
        form::Command command;
        Calls calls;
    } commands[] = {
        {form::Command::NewGame, {"clearHistory", "enableGuessButton"}},
        {form::Command::Exit, {"closeWindow"}},
        {form::Command::None, {}},
    };
    for (const auto &c : commands) {
        window.calls.clear();
        handlers.run(c.command);
        EXPECT_EQ(window.calls, c.calls) << static_cast<int>(c.command);
    }
    // No command of the menu is left without a handler.
    for (const form::MenuItem &item : form::kMenuItems) {
        if (item.command == form::Command::None)
            continue;
        FakeWindow fresh;
        FormHandlers those{fresh, random};
        those.run(item.command);
        EXPECT_FALSE(fresh.calls.empty()) << item.id;
    }

    // Clicking a level button by its control name chooses that level, as RadioButtonClick does.
    for (std::size_t level = 0; level < form::kLevelButtons.size(); ++level) {
        handlers.click(form::kLevelButtons[level]);
        EXPECT_EQ(handlers.chosenLevel(), level);
        EXPECT_EQ(window.rangeText, kLevels[level].rangeText);
    }
    window.calls.clear();
    // "zulbak" on the guess button sets the hint and then shows the current secret, 0 here because
    // no game was started on the settings tab.
    window.entry = "zulbak";
    handlers.click(form::kGuessButton);
    EXPECT_EQ(window.calls, (Calls{"setHint Подсказка: @70", "showMessage 0"}));
    window.calls.clear();
    // Label5 is no button, so click logs nothing.
    handlers.click(form::Name::Label5);  // no button: nothing
    EXPECT_EQ(window.calls, Calls{});
}

} // namespace
