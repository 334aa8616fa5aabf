// SPDX-License-Identifier: MIT
#pragma once

#include "form_description.h"
#include "game.h"
#include "levels.h"

#include <cstddef>

class FormPort;
class RandomSource;

// What each of the main window's handlers does. A front end calls these
// from its platform's events and keeps nothing of the game itself:
// FormCreate once the controls exist, RadioButtonClick whenever a level's
// button is clicked or reached by the arrows (a click on the level already
// chosen changes nothing), PageControl1Change after another tab is shown,
// N2Click for "Новая игра" or F2, N4Click for "Выход", Button1Click for
// "Принять". Button1Click throws ConversionError for an entry that is no
// integer; the front end shows it in its error box.
//
// A front end need not name them: run takes a command of the menu (and its
// shortcut) as the form's description lists it, and click a click on a
// button of the form, the guess button or a level button.
class FormHandlers {
public:
    FormHandlers(FormPort &form, RandomSource &random);

    void FormCreate();
    // levelIndex counts from 0: RadioButton1 is level 0.
    void RadioButtonClick(std::size_t levelIndex);
    void PageControl1Change();
    void N2Click();
    void N4Click();
    void Button1Click();

    void run(form::Command command);
    void click(form::Name button);

    const GameState &state() const { return game_.state(); }
    // The level whose button is checked, counted from 0.
    std::size_t chosenLevel() const { return chosenLevel_; }

private:
    FormPort &form_;
    Game game_;
    std::size_t chosenLevel_ = kDefaultLevelIndex;
};
