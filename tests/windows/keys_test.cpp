// SPDX-License-Identifier: MIT
// The window's keys, each with and without the modifiers, and the menu's
// arrows both ways, typed on the real keyboard as a player types them.
#include "automation.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

extern std::wstring gameExecutable;

namespace {

using enum form::Name;
using Chord = std::vector<WORD>;  // keys held down together

// Types chords one after another, then the last one, answering the boxes it
// opens, until done() holds. All of them go into the game's input queue in
// this order, so once the last has had its effect the others have had theirs.
std::vector<SeenBox> type(GameProcess &game, const std::vector<Chord> &chords, const std::function<bool()> &done)
{
    SetForegroundWindow(game.mainWindow());
    std::vector<INPUT> strokes;
    for (std::size_t i = 0; i + 1 < chords.size(); ++i)
        appendChord(strokes, chords[i]);
    SendInput(static_cast<UINT>(strokes.size()), strokes.data(), sizeof(INPUT));
    return game.pressKeys(chords.back(), done);
}

// F2 is "Новая игра" only with no Shift, Ctrl or Alt held. At start the new
// game's one visible effect on the settings tab is the guess button enabled.
// Tab, typed after it, shows when the window has taken the keys.
TEST(Keys, NewGameKeyWorksOnlyWithoutModifiers)
{
    const struct {
        Chord chord;
        bool startsAGame;
    } presses[] = {
        {{VK_F2}, true},
        {{VK_SHIFT, VK_F2}, false},
        {{VK_CONTROL, VK_F2}, false},
        {{VK_MENU, VK_F2}, false},
        {{VK_CONTROL, VK_SHIFT, VK_F2}, false},
        {{VK_CONTROL, VK_MENU, VK_F2}, false},
        {{VK_SHIFT, VK_MENU, VK_F2}, false},
    };
    for (const auto &p : presses) {
        GameProcess game(gameExecutable);
        type(game, {p.chord, {VK_TAB}}, [&] { return game.focus() == game.control(RadioButton2); });
        EXPECT_EQ(game.isEnabled(Button1), p.startsAGame) << p.chord.size() << " keys ending in F2";
        EXPECT_EQ(game.selectedTab(), 1);
    }
}

// "Принять" is not the window's default button: Enter in the entry box
// judges nothing. Tab, typed after it, shows when the window has taken it.
TEST(Keys, EnterInTheEntryBoxJudgesNothing)
{
    GameProcess game(gameExecutable);
    game.pressKeys({VK_CONTROL, VK_TAB}, [&] { return game.focus() == game.control(Edit1); });
    game.setText(Edit1, L"123");
    const auto boxes = type(game, {{VK_RETURN}, {VK_TAB}}, [&] { return game.focus() == game.control(ListBox1); });
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(game.history().empty());
    EXPECT_EQ(game.text(Label2), L"Введите первый вопрос!");
}

// Ctrl+Tab selects the next tab and Ctrl+Shift+Tab the previous one, round,
// from anywhere on the page; Tab and Shift+Tab alone only move the focus.
TEST(Keys, CtrlTabTurnsThePagesBothWays)
{
    GameProcess game(gameExecutable);
    const struct {
        Chord chord;
        int tabAfter;
        form::Name focusAfter;
    } presses[] = {
        {{VK_TAB}, 1, RadioButton2},
        {{VK_SHIFT, VK_TAB}, 1, PageControl1},
        {{VK_CONTROL, VK_SHIFT, VK_TAB}, 0, Edit1},  // from the tab strip
        {{VK_CONTROL, VK_TAB}, 1, RadioButton2},     // from the entry box, round
        {{VK_CONTROL, VK_TAB}, 0, Edit1},            // from a level button
        {{VK_TAB}, 0, ListBox1},
        {{VK_TAB}, 0, Button1},
        {{VK_CONTROL, VK_SHIFT, VK_TAB}, 1, RadioButton2},  // from the button, round
        {{VK_CONTROL, VK_SHIFT, VK_TAB}, 0, Edit1},
        {{VK_SHIFT, VK_TAB}, 0, PageControl1},
    };
    int step = 0;
    for (const auto &p : presses) {
        game.pressKeys(p.chord, [&] { return game.focus() == game.control(p.focusAfter); });
        EXPECT_EQ(game.selectedTab(), p.tabAfter) << "step " << step;
        ++step;
    }
}

// The menu opened from the keyboard, by F10 or Alt: Down opens "Файл" on its
// first item, and the arrows walk its items both ways, round, past the
// separator; Enter chooses one.
TEST(Keys, MenuArrowsWalkTheItemsBothWaysRound)
{
    enum class Chosen { NewGame, Exit };
    const struct {
        std::vector<Chord> keys;
        Chosen chosen;
    } walks[] = {
        {{{VK_F10}, {VK_DOWN}, {VK_RETURN}}, Chosen::NewGame},
        {{{VK_MENU}, {VK_DOWN}, {VK_RETURN}}, Chosen::NewGame},
        {{{VK_F10}, {VK_DOWN}, {VK_DOWN}, {VK_RETURN}}, Chosen::Exit},
        {{{VK_F10}, {VK_DOWN}, {VK_UP}, {VK_RETURN}}, Chosen::Exit},
        {{{VK_F10}, {VK_DOWN}, {VK_DOWN}, {VK_DOWN}, {VK_RETURN}}, Chosen::NewGame},
        {{{VK_F10}, {VK_DOWN}, {VK_DOWN}, {VK_UP}, {VK_RETURN}}, Chosen::NewGame},
        {{{VK_F10}, {VK_DOWN}, {VK_UP}, {VK_UP}, {VK_RETURN}}, Chosen::NewGame},
    };
    int walk = 0;
    for (const auto &w : walks) {
        GameProcess game(gameExecutable);
        // "Выход" closes the window; its controls go first.
        bool closing = false;
        type(game, w.keys, [&] {
            try {
                return game.isEnabled(Button1);
            } catch (const std::runtime_error &) {
                closing = true;
                return true;
            }
        });
        const Chosen chosen = closing ? Chosen::Exit : Chosen::NewGame;
        EXPECT_EQ(chosen, w.chosen) << "walk " << walk;
        if (chosen == Chosen::Exit) {
            EXPECT_EQ(game.exitCode(), 0u) << "walk " << walk;
        }
        ++walk;
    }
}

} // namespace
