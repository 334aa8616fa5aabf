// SPDX-License-Identifier: MIT
#pragma once

#include "main_window_port.h"

#include <string>

// What the main window's handlers need of its controls beyond what the rules
// ask: the settings tab's range text, the guess button and the window itself.
class FormPort : public MainWindowPort {
public:
    // Caption and left edge (layout pixels) of the range label.
    virtual void setRangeText(const std::string &text, int left) = 0;
    // Enables "Принять"; nothing ever disables it again.
    virtual void enableGuessButton() = 0;
    // Closes the main window, which ends the program.
    virtual void closeWindow() = 0;

protected:
    FormPort() = default;
    FormPort(const FormPort &) = default;
    FormPort &operator=(const FormPort &) = default;
};
