// SPDX-License-Identifier: MIT
#pragma once

#include "form_description.h"
#include "form_port.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A window that records every call the rules and the handlers make, in
// order, as one line of text each, and keeps the state a real window would
// show.
class FakeWindow final : public FormPort {
public:
    // Each FormPort call appends one line here, in call order, so a test can compare the whole
    // sequence; the three known labels are logged as setHint, setAnswer and setRangeText instead
    // of by control.
    std::vector<std::string> calls;
    std::vector<std::string> history;
    // The fields below start at the form description's opening values, so a test sees what a
    // freshly shown window holds before any call; tab 1 puts the settings tab in front.
    std::string entry = "0";
    int tab = 1;
    std::string hint{form::kOpeningHint};
    int hintLeft = form::control(form::Name::Label2).rect.left;
    std::string answer{form::kOpeningAnswer};
    int answerLeft = form::control(form::Name::Label3).rect.left;
    std::string rangeText{form::kLevelAtStart.rangeText};
    int rangeLeft = form::kLevelAtStart.rangeLeft;
    bool guessButtonEnabled = false;
    bool closed = false;
    // Run inside showMessage after the call is logged, while the message counts as open, so a test
    // can look at state at that moment.
    std::function<void()> whileMessageShown;

    void clearHistory() override
    {
        calls.push_back("clearHistory");
        history.clear();
    }
    void addHistoryLine(const std::string &line) override
    {
        calls.push_back("addHistoryLine " + line);
        history.push_back(line);
    }
    void showMessage(const std::string &text) override
    {
        calls.push_back("showMessage " + text);
        if (whileMessageShown)
            whileMessageShown();
    }
    // Tests set tab and entry directly; these give them back to the code under test.
    int activeTabIndex() const override { return tab; }
    std::string entryText() const override { return entry; }
    // Logged as the rules' and the handlers' calls that lead here.
    void showInLabel(form::Name label, const std::string &text, std::optional<int> left) override
    {
        // A given left edge is logged as " @N" and stored; without one the label keeps its earlier
        // left edge, so a call with no position never moves it.
        const std::string at = left ? " @" + std::to_string(*left) : std::string();
        if (label == form::kHintLabel) {
            calls.push_back("setHint " + text + at);
            hint = text;
            hintLeft = left.value_or(hintLeft);
        } else if (label == form::kAnswerLabel) {
            calls.push_back("setAnswer " + text + at);
            answer = text;
            answerLeft = left.value_or(answerLeft);
        } else if (label == form::kRangeLabel) {
            calls.push_back("setRangeText " + text + at);
            rangeText = text;
            rangeLeft = left.value_or(rangeLeft);
        } else {
            // Any other label is logged by its control id, and its text is not kept.
            calls.push_back("showInLabel " + std::string(form::control(label).id) + ' ' + text + at);
        }
    }
    void enableGuessButton() override
    {
        calls.push_back("enableGuessButton");
        guessButtonEnabled = true;
    }
    void closeWindow() override
    {
        calls.push_back("closeWindow");
        closed = true;
    }
};
