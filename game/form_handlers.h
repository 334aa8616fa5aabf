// SPDX-License-Identifier: MIT
#pragma once

#include "game.h"

#include <cstddef>

class FormPort;
class RandomSource;

// What each of the main window's handlers does. A front end calls these
// from its platform's events and keeps nothing of the game itself:
// FormCreate once the controls exist, RadioButtonClick only when a level's
// button becomes checked, PageControl1Change after another tab is shown,
// N2Click for "Новая игра" or F2, N4Click for "Выход", Button1Click for
// "Принять". Button1Click throws ConversionError for an entry that is no
// integer; the front end shows it in its error box.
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

    Game &rules() { return game_; }
    const GameState &state() const { return game_.state(); }

private:
    FormPort &form_;
    Game game_;
};
