// SPDX-License-Identifier: MIT
#pragma once

#include "levels.h"
#include "texts.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The main window as stored: the form, every control with its parent, text,
// rectangle and first state, and the menu. Every front end builds its window
// from this one description. Positions and sizes are pixels at 96 dots per
// inch for an 8-point font whose lines are 13 pixels high; a front end with
// other metrics scales them all by one factor.
namespace form {

// The controls, named as the window's handlers and tests know them.
enum class Name {
    PageControl1,
    TabSheet1,
    TabSheet2,
    Label1,
    Edit1,
    GroupBox1,
    ListBox1,
    Button1,
    GroupBox2,
    Label2,
    Label3,
    Label4,
    RadioButton1,
    RadioButton2,
    RadioButton3,
    RadioButton4,
    RadioButton5,
    RadioButton6,
    GroupBox3,
    Label6,
    Label5,
    None,  // the parent of a control that lies on the form itself
};

enum class Kind { PageControl, TabSheet, Label, WrappingLabel, Edit, GroupBox, ListBox, Button, RadioButton };

struct Rect {
    int left, top, width, height;
};

inline constexpr int kNoTabStop = -1;

struct Control {
    Name name;
    std::string_view id;  // the name as text: an object's or an element's name
    Kind kind;
    Name parent;
    std::string_view text;
    Rect rect;          // relative to the parent's client area; none for a sheet
    int tabOrder;       // among the parent's children; kNoTabStop for a label
    bool enabled = true;
    bool checked = false;  // a level button: the level chosen at start
};

inline constexpr std::string_view kCaption = "Цифрянка";
inline constexpr Rect kStoredPlace{322, 165, 458, 289};  // position on screen and client size
inline constexpr std::string_view kFontFamily = "MS Sans Serif";
inline constexpr int kFontPoints = 8;
inline constexpr int kLineHeight = 13;
inline constexpr std::size_t kSelectedSheetAtStart = 1;  // "Настройки"

inline constexpr std::string_view kOpeningHint = "Введите первый вопрос!";
inline constexpr std::string_view kOpeningAnswer = texts::openingAnswer;

inline constexpr const Level &kLevelAtStart = kLevels[kDefaultLevelIndex];

// In the order the window creates them, which is the order Tab walks and a
// screen reader reads: a label before the control it names.
inline constexpr std::array<Control, 21> kControls{{
    {Name::PageControl1, "PageControl1", Kind::PageControl, Name::None, "", {8, 8, 441, 273}, 0},
    {Name::TabSheet1, "TabSheet1", Kind::TabSheet, Name::PageControl1, "Игра", {}, 0},
    {Name::TabSheet2, "TabSheet2", Kind::TabSheet, Name::PageControl1, "Настройки", {}, 1},
    {Name::Label1, "Label1", Kind::Label, Name::TabSheet1, "Введите вопрос-число:", {50, 24, 116, 13}, kNoTabStop},
    {Name::Edit1, "Edit1", Kind::Edit, Name::TabSheet1, "0", {48, 40, 121, 21}, 0},
    {Name::GroupBox1, "GroupBox1", Kind::GroupBox, Name::TabSheet1, "Заданые вопросы: ", {224, 4, 201, 233}, 1},
    {Name::ListBox1, "ListBox1", Kind::ListBox, Name::GroupBox1, "", {16, 26, 169, 188}, 0},
    {Name::Button1, "Button1", Kind::Button, Name::TabSheet1, "Принять", {72, 72, 75, 25}, 2, false},
    {Name::GroupBox2, "GroupBox2", Kind::GroupBox, Name::TabSheet1, "Ответ: ", {8, 100, 209, 137}, 3},
    {Name::Label2, "Label2", Kind::Label, Name::GroupBox2, kOpeningHint, {40, 32, 125, 13}, kNoTabStop},
    {Name::Label3, "Label3", Kind::WrappingLabel, Name::GroupBox2, kOpeningAnswer, {16, 64, 175, 39}, kNoTabStop},
    {Name::Label4, "Label4", Kind::Label, Name::TabSheet2, "Выберите уровень сложность:", {8, 40, 155, 13},
     kNoTabStop},
    {Name::RadioButton1, "RadioButton1", Kind::RadioButton, Name::TabSheet2, kLevels[0].caption, {8, 56, 113, 17}, 0, true,
     kDefaultLevelIndex == 0},
    {Name::RadioButton2, "RadioButton2", Kind::RadioButton, Name::TabSheet2, kLevels[1].caption, {8, 80, 113, 17}, 1, true,
     kDefaultLevelIndex == 1},
    {Name::RadioButton3, "RadioButton3", Kind::RadioButton, Name::TabSheet2, kLevels[2].caption, {8, 104, 113, 17}, 2, true,
     kDefaultLevelIndex == 2},
    {Name::RadioButton4, "RadioButton4", Kind::RadioButton, Name::TabSheet2, kLevels[3].caption, {8, 128, 113, 17}, 3, true,
     kDefaultLevelIndex == 3},
    {Name::RadioButton5, "RadioButton5", Kind::RadioButton, Name::TabSheet2, kLevels[4].caption, {8, 152, 113, 17}, 4, true,
     kDefaultLevelIndex == 4},
    {Name::RadioButton6, "RadioButton6", Kind::RadioButton, Name::TabSheet2, kLevels[5].caption, {8, 176, 113, 17}, 5, true,
     kDefaultLevelIndex == 5},
    {Name::GroupBox3, "GroupBox3", Kind::GroupBox, Name::TabSheet2, "Описание: ", {168, 8, 257, 225}, 6},
    {Name::Label6, "Label6", Kind::Label, Name::GroupBox3, "Компьютер загадывает число ", {56, 88, 156, 13},
     kNoTabStop},
    {Name::Label5, "Label5", Kind::Label, Name::GroupBox3, kLevelAtStart.rangeText,
     {kLevelAtStart.rangeLeft, 104, 68, 13}, kNoTabStop},
}};

// What the handlers and the rules use each control for. The port names the
// control it shows a text in; a front end puts the text where it is told.
inline constexpr Name kPages = Name::PageControl1;
inline constexpr Name kGuessEntry = Name::Edit1;
inline constexpr Name kHistoryList = Name::ListBox1;
inline constexpr Name kGuessButton = Name::Button1;
inline constexpr Name kHintLabel = Name::Label2;
inline constexpr Name kAnswerLabel = Name::Label3;
inline constexpr Name kRangeLabel = Name::Label5;

// A label that names the control after it, for a screen reader.
struct Caption {
    Name label;
    Name control;
};
inline constexpr std::array<Caption, 1> kCaptions{{{Name::Label1, Name::Edit1}}};

// How many controls of one kind the form has, and their names in the
// table's order.
constexpr std::size_t countOf(Kind kind)
{
    std::size_t count = 0;
    for (const Control &c : kControls)
        count += c.kind == kind ? 1 : 0;
    return count;
}
template <Kind kind>
constexpr std::array<Name, countOf(kind)> namesOf()
{
    std::array<Name, countOf(kind)> names{};
    std::size_t next = 0;
    for (const Control &c : kControls) {
        if (c.kind == kind)
            names[next++] = c.name;
    }
    return names;
}

// The sheets of the page control, in the order of their tabs.
inline constexpr auto kSheets = namesOf<Kind::TabSheet>();

// The level buttons are the form's radio buttons, in the order of the level
// table; they form one group, which this label names.
inline constexpr Name kLevelGroupLabel = Name::Label4;
inline constexpr auto kLevelButtons = namesOf<Kind::RadioButton>();
static_assert(kLevelButtons.size() == kLevels.size(), "one level button for each level");

// The menu: one top-level item with its commands; a command with no name is
// a separator line. FormHandlers::run runs a command by its identifier.
enum class Command { None, NewGame, Exit };
struct MenuItem {
    Command command;
    std::string_view id;
    std::string_view text;
    std::string_view shortcut;  // a function key, "F1" to "F24"; shown right-aligned in the menu
};
inline constexpr std::string_view kMenuId = "N1";
inline constexpr std::string_view kMenuText = "Файл";
inline constexpr std::array<MenuItem, 3> kMenuItems{{
    {Command::NewGame, "N2", "Новая игра", "F2"},
    {Command::None, "N3", "", ""},
    {Command::Exit, "N4", "Выход", ""},
}};

// The keys that select the next or the previous sheet, round, from anywhere
// in a browser's page, with the focus on that sheet's first control: what a
// desktop window's Ctrl+Tab and Ctrl+Shift+Tab do there. A browser keeps
// those, and Ctrl+PageDown and Ctrl+PageUp too, for its own tabs; Alt with
// PageDown or PageUp edits no text, and neither the browsers nor the screen
// readers take it. Written as aria-keyshortcuts writes a key.
struct SheetKey {
    std::string_view keys;
    int step;  // +1 the next sheet, -1 the previous one
};
inline constexpr std::array<SheetKey, 2> kPageSheetKeys{{
    {"Alt+PageDown", +1},
    {"Alt+PageUp", -1},
}};

constexpr const Control &control(Name name)
{
    return kControls[static_cast<std::size_t>(name)];
}

// The table is in the order of the names, so a name finds its row.
static_assert([] {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (static_cast<std::size_t>(kControls[i].name) != i)
            return false;
    }
    return true;
}());

// Whether a control lies inside another one, at any depth: an entry on its
// sheet, a list in a group on a sheet.
constexpr bool liesWithin(Name name, Name container)
{
    for (Name parent = control(name).parent; parent != Name::None; parent = control(parent).parent) {
        if (parent == container)
            return true;
    }
    return false;
}

// The level a level button chooses, counted from 0.
constexpr std::optional<std::size_t> levelIndexOf(Name name)
{
    for (std::size_t i = 0; i < kLevelButtons.size(); ++i) {
        if (kLevelButtons[i] == name)
            return i;
    }
    return std::nullopt;
}

} // namespace form
