// SPDX-License-Identifier: MIT
#include "form_description.h"
#include "markup_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace {

using form::kControls;
using form::Name;

// A front end creates the controls in the table's order, so each one's
// parent must already exist.
TEST(FormDescription, EveryParentComesBeforeItsChildren)
{
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const Name parent = kControls[i].parent;
        if (parent != Name::None) {
            EXPECT_LT(static_cast<std::size_t>(parent), i) << kControls[i].id;
        }
    }
}

// Where a platform walks controls in the order they were made, that order
// must be the stored tab order.
TEST(FormDescription, TheTableOrderIsTheTabOrderWithinEachParent)
{
    std::map<Name, int> lastTabOrder;
    for (const auto &control : kControls) {
        if (control.tabOrder == form::kNoTabStop)
            continue;
        const auto [last, first] = lastTabOrder.try_emplace(control.parent, control.tabOrder);
        if (!first) {
            EXPECT_GT(control.tabOrder, last->second) << control.id;
            last->second = control.tabOrder;
        }
    }
}

TEST(FormDescription, AControlLiesWithinEachOfItsContainersAtAnyDepth)
{
    const struct {
        Name control, container;
        bool within;
    } cases[] = {
        {Name::Edit1, Name::TabSheet1, true},
        {Name::ListBox1, Name::GroupBox1, true},
        {Name::ListBox1, Name::TabSheet1, true},  // through its group
        {Name::Label5, Name::PageControl1, true},
        {Name::ListBox1, Name::TabSheet2, false},
        {Name::RadioButton2, Name::TabSheet1, false},
        {Name::TabSheet1, Name::TabSheet1, false},  // not within itself
        {Name::PageControl1, Name::TabSheet1, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(form::liesWithin(c.control, c.container), c.within)
            << form::control(c.control).id << " in " << form::control(c.container).id;
}

TEST(FormDescription, OnlyTheDefaultLevelsButtonIsCheckedAndEachButtonChoosesItsLevel)
{
    int checked = 0;
    for (std::size_t level = 0; level < form::kLevelButtons.size(); ++level) {
        const auto &button = form::control(form::kLevelButtons[level]);
        EXPECT_EQ(form::levelIndexOf(button.name), level);
        EXPECT_EQ(button.text, kLevels[level].caption);
        checked += button.checked ? 1 : 0;
        EXPECT_EQ(button.checked, level == kDefaultLevelIndex);
    }
    EXPECT_EQ(checked, 1);
    EXPECT_FALSE(form::levelIndexOf(Name::Label5));
}

// The rules give «Новая игра» its key; the other commands' keys are the
// description's to choose.
TEST(FormDescription, NewGameIsOnF2)
{
    int newGames = 0;
    for (const form::MenuItem &item : form::kMenuItems) {
        if (item.command == form::Command::NewGame) {
            EXPECT_EQ(item.shortcut, "F2");
            ++newGames;
        }
    }
    EXPECT_EQ(newGames, 1);
}

// The opening answer is put together from the answer's pieces.
TEST(FormDescription, TheOpeningAnswerIsTheAnswerForNoDigitAlike)
{
    EXPECT_EQ(form::kOpeningAnswer,
              "Количество одинаковых чисел в вопросе и загаданом числе 0, из них 0 стоят на правильных местах");
    EXPECT_EQ(form::control(form::kAnswerLabel).text, form::kOpeningAnswer);
    EXPECT_EQ(form::control(form::kHintLabel).text, form::kOpeningHint);
    EXPECT_EQ(form::control(form::kRangeLabel).text, kLevels[kDefaultLevelIndex].rangeText);
}

// The page's keys turn both ways, and none is one that a browser keeps for
// its own tabs, where the page would never see it.
TEST(FormDescription, ThePageTurnsBothWaysWithKeysTheBrowserGivesIt)
{
    int steps = 0;
    for (const form::SheetKey &key : form::kPageSheetKeys) {
        steps += key.step;
        EXPECT_EQ(std::abs(key.step), 1) << key.keys;
        for (std::string_view kept : {"Control+Tab", "Control+Shift+Tab", "Control+PageDown", "Control+PageUp"})
            EXPECT_NE(key.keys, kept);
    }
    EXPECT_EQ(steps, 0);
    EXPECT_NE(form::kPageSheetKeys[0].keys, form::kPageSheetKeys[1].keys);
}

TEST(MarkupText, EscapesWhatWouldEndOrStartMarkup)
{
    const struct {
        std::string_view text;
        std::string_view markup;
    } cases[] = {
        {"", ""},
        {"Новая игра", "Новая игра"},
        {"a<b>&c", "a&lt;b&gt;&amp;c"},
        {"\"x\" 'y'", "&quot;x&quot; 'y'"},
        {"&amp;", "&amp;amp;"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(escapedForMarkup(c.text), c.markup) << c.text;
}

} // namespace
