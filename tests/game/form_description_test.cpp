// SPDX-License-Identifier: MIT
#include "form_description.h"

#include <gtest/gtest.h>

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

} // namespace
