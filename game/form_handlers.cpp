// SPDX-License-Identifier: MIT
#include "form_handlers.h"

#include "form_port.h"
#include "levels.h"
#include "texts.h"

#include <string>

// The game reports to the same form, so its hints and answers reach the form's labels.
FormHandlers::FormHandlers(FormPort &form, RandomSource &random) : form_(form), game_(form, random) {}

void FormHandlers::FormCreate()
{
    chosenLevel_ = kDefaultLevelIndex;
    game_.selectLevel(kLevels[chosenLevel_]);
}

void FormHandlers::RadioButtonClick(std::size_t levelIndex)
{
    // at() throws for an index outside the level table before any state changes.
    const Level &level = kLevels.at(levelIndex);
    if (levelIndex == chosenLevel_)
        return;
    chosenLevel_ = levelIndex;
    form_.setRangeText(std::string(level.rangeText), level.rangeLeft);
    game_.selectLevel(level);
}

void FormHandlers::PageControl1Change()
{
    // Leaving the play tab keeps the history and the secret; only entering it starts a game.
    if (form_.activeTabIndex() != kPlayTabIndex)
        return;
    game_.newGame();
    form_.enableGuessButton();
}

void FormHandlers::N2Click()
{
    // On the settings tab, newGame only clears the history and reseeds; the button is still
    // enabled.
    game_.newGame();
    form_.enableGuessButton();
}

void FormHandlers::N4Click()
{
    form_.closeWindow();
}

void FormHandlers::Button1Click()
{
    // The hint is set first, so it stays on screen when game() throws ConversionError.
    form_.setHint(std::string(texts::judging), texts::judgingLeft);
    game_.game();
}

void FormHandlers::run(form::Command command)
{
    switch (command) {
    case form::Command::NewGame:
        N2Click();
        break;
    case form::Command::Exit:
        N4Click();
        break;
    // A separator does nothing.
    case form::Command::None:
        break;
    }
}

void FormHandlers::click(form::Name button)
{
    // A click on any other control is ignored.
    if (button == form::kGuessButton)
        Button1Click();
    else if (const auto level = form::levelIndexOf(button))
        RadioButtonClick(*level);
}
