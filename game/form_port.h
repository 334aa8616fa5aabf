// SPDX-License-Identifier: MIT
#pragma once

#include "form_description.h"
#include "main_window_port.h"

#include <optional>
#include <string>

// What the main window's handlers need of its controls beyond what the rules
// ask: the settings tab's range text, the guess button and the window itself.
// The hint, the answer and the range are labels of the form: which label
// shows which is decided here, once, from the form's description, and a
// front end only puts a text into the label it is told.
class FormPort : public MainWindowPort {
public:
    void setHint(const std::string &text, int left) final { showInLabel(form::kHintLabel, text, left); }
    void setAnswer(const std::string &text, std::optional<int> left) final
    {
        showInLabel(form::kAnswerLabel, text, left);
    }
    // Caption and left edge (layout pixels) of the range label.
    void setRangeText(const std::string &text, int left) { showInLabel(form::kRangeLabel, text, left); }

    // Sets a label's caption; the label takes its text's size (a wrapping
    // label wraps within its width first), then, where given, the left edge,
    // in layout pixels relative to its parent.
    virtual void showInLabel(form::Name label, const std::string &text, std::optional<int> left) = 0;
    // Enables "Принять"; nothing ever disables it again.
    virtual void enableGuessButton() = 0;
    // Closes the main window, which ends the program.
    virtual void closeWindow() = 0;

protected:
    FormPort() = default;
    FormPort(const FormPort &) = default;
    FormPort &operator=(const FormPort &) = default;
};
