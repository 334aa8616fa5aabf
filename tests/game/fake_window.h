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
    std::vector<std::string> calls;
    std::vector<std::string> history;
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
    int activeTabIndex() const override { return tab; }
    std::string entryText() const override { return entry; }
    void setHint(const std::string &text, int left) override
    {
        calls.push_back("setHint " + text + " @" + std::to_string(left));
        hint = text;
        hintLeft = left;
    }
    void setAnswer(const std::string &text, std::optional<int> left) override
    {
        calls.push_back("setAnswer " + text + (left ? " @" + std::to_string(*left) : std::string()));
        answer = text;
        if (left)
            answerLeft = *left;
    }
    void setRangeText(const std::string &text, int left) override
    {
        calls.push_back("setRangeText " + text + " @" + std::to_string(left));
        rangeText = text;
        rangeLeft = left;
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
