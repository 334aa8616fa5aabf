// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

// activeTabIndex() of the play tab "Игра"; the settings tab is 1.
inline constexpr int kPlayTabIndex = 0;

// What the game rules need of the main window. Texts are UTF-8; a line break
// inside a text is a single '\r'. Left edges are layout pixels of the stored
// form; the window scales them itself.
//
// newGame() calls clearHistory, then activeTabIndex; on the play tab it goes
// on with showMessage (which returns only once the player has closed the box)
// and then draws the secret.
// game() calls entryText for the cheat word and again for the number, then
// exactly one of: showMessage (cheat word or out of range); setHint followed
// by setAnswer (a win); setAnswer followed by addHistoryLine (a scored guess).
// An entry that is no integer throws from game() before any further call.
class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;

    virtual void clearHistory() = 0;
    virtual void addHistoryLine(const std::string &line) = 0;
    virtual void showMessage(const std::string &text) = 0;
    virtual int activeTabIndex() const = 0;  // 0 the play tab, 1 the settings tab
    virtual std::string entryText() const = 0;
    virtual void setHint(const std::string &text, int left) = 0;
    virtual void setAnswer(const std::string &text, std::optional<int> left) = 0;

protected:
    MainWindowPort() = default;
    MainWindowPort(const MainWindowPort &) = default;
    MainWindowPort &operator=(const MainWindowPort &) = default;
};
