// SPDX-License-Identifier: MIT
#pragma once

#include "expected_texts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a player can see of the window, and how each of the player's actions
// changes it: written from what the game promises, never by asking the
// game's own rules. The model knows the secret as a player who cheats does:
// the draws the random source will hand out are chosen by the test.
namespace model {

// Where the keyboard's focus is. On the settings tab it can only be on the
// checked level, so one value stands for all six.
enum class Focus { TabStrip, Entry, History, AcceptButton, CheckedLevel };
const char *nameOf(Focus focus);

enum class BoxKind { Message, Error };

struct Box {
    BoxKind kind = BoxKind::Message;
    std::string text;
    // Where the focus goes when the box is closed.
    Focus focusAfter = Focus::TabStrip;
    bool entrySelectedAfter = false;
    // "Новая игра началась!": closing it draws the secret and enables the
    // button.
    std::optional<std::int32_t> secretOnClose;
};

struct Level {
    std::int32_t low;
    std::int32_t high;
    const char *range;
    int rangeLeft;
};
// Level k (1 to 6).
const Level &level(int k);

// The secret that a new game draws at this level from these draws: the
// first whose digits all differ.
std::optional<std::int32_t> secretFrom(int levelNumber, const std::vector<std::int32_t> &draws);
// How many of the draws that takes.
std::size_t drawsTaken(int levelNumber, const std::vector<std::int32_t> &draws);
bool digitsDiffer(std::int32_t number);

// The entry converted as the platform converts text to a signed 32-bit
// integer; nothing when it is no integer.
std::optional<std::int32_t> convert(const std::string &entry);

extern const char *const kFirstHint;
extern const char *const kHint;
extern const char *const kNewGame;
extern const char *const kOutOfRange;
extern const char *const kCheatWord;

struct Window {
    // The controls.
    int tab = 1;  // 0 the play tab "Игра", 1 the settings tab "Настройки"
    int level = 2;
    bool acceptEnabled = false;
    std::vector<std::string> history;
    std::string hint = kFirstHint;
    int hintLeft = 40;
    std::string answer = expected::openingAnswer();
    int answerLeft = 16;
    std::string entry = "0";
    Focus focus = Focus::TabStrip;
    bool entrySelected = false;  // the entry's whole text is selected
    std::optional<Box> box;
    // Draws handed to the random source and not yet taken.
    std::size_t pendingDraws = 0;

    // The game.
    bool gameRuns = false;
    std::int32_t secret = 0;
    int attempts = 0;

    // The player's actions. Each may only be taken where the window allows
    // it (no box open, the control on the shown tab, ...); see the actions.
    void typeEntry(const std::string &text);            // click into the entry, select all, type
    void typeOverSelection(const std::string &text);    // the entry focused with its text selected
    void clickAccept();
    void pressFocusedAccept();                          // Enter or space on the focused button
    void newGame(const std::vector<std::int32_t> &draws);  // F2 or the menu
    void clickTab(int index, const std::vector<std::int32_t> &draws);
    void switchTabByKeyboard(const std::vector<std::int32_t> &draws);  // Ctrl+Tab, Ctrl+Shift+Tab
    void arrowOnTabStrip(int step, const std::vector<std::int32_t> &draws);
    void tabKey(int step);                              // Tab (1) or Shift+Tab (-1)
    void clickLevel(int k);
    void arrowOnLevel(int step);
    void closeBox();

    // The draws a new game would take, if the action starts one now.
    bool startsGameOnTab(int index) const { return !box && index == 0 && tab != 0; }

private:
    void judge();
    void showBox(BoxKind kind, std::string text);
    void startNewGame(Focus focusAfter, bool selectedAfter, const std::vector<std::int32_t> &draws);
    void selectTab(int index, Focus focusAfter, bool selectedAfter, const std::vector<std::int32_t> &draws);
    void chooseLevel(int k);
    void moveFocus(Focus to, bool byKeyboard);
    std::vector<Focus> tabStops() const;
};

} // namespace model
