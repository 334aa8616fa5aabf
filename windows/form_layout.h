// SPDX-License-Identifier: MIT
#pragma once

#include "control_ids.h"

#include <windows.h>
#include <commctrl.h>

#include <array>

// The main window as stored: every control with its sheet, parent, class,
// text, styles and rectangle in 96-dpi pixels relative to its parent, in the
// order the window creates them, which is also the order Tab walks. A
// control inside a group box is a sibling of it here, placed at the group's
// position plus its own; its label or group comes before it, so a screen
// reader names it.
namespace form_layout {

inline constexpr const wchar_t *kCaption = L"Цифрянка";
inline constexpr POINT kPosition{322, 165};
inline constexpr SIZE kClientSize{458, 289};
inline constexpr RECT kPageControl{8, 8, 8 + 441, 8 + 273};
inline constexpr int kInitialSheet = 1;  // "Настройки"

struct Sheet {
    int id;
    const wchar_t *caption;
};
inline constexpr std::array<Sheet, 2> kSheets{{
    {control_id::TabSheet1, L"Игра"},
    {control_id::TabSheet2, L"Настройки"},
}};

enum class Kind { Label, WrappingLabel, Edit, GroupBox, ListBox, Button, RadioButton };

struct Control {
    int id;
    int sheet;   // index into kSheets
    int parent;  // a group box's id, or 0 for the sheet itself
    Kind kind;
    const wchar_t *text;
    int left, top, width, height;
    DWORD extraStyle;  // first states and keyboard grouping
};

inline constexpr DWORD kFirstOfGroup = WS_GROUP;
inline constexpr DWORD kDisabled = WS_DISABLED;

inline constexpr std::array<Control, 18> kControls{{
    {control_id::Label1, 0, 0, Kind::Label, L"Введите вопрос-число:", 50, 24, 116, 13, 0},
    {control_id::Edit1, 0, 0, Kind::Edit, L"0", 48, 40, 121, 21, 0},
    {control_id::GroupBox1, 0, 0, Kind::GroupBox, L"Заданые вопросы: ", 224, 4, 201, 233, 0},
    {control_id::ListBox1, 0, control_id::GroupBox1, Kind::ListBox, L"", 16, 26, 169, 188, 0},
    {control_id::Button1, 0, 0, Kind::Button, L"Принять", 72, 72, 75, 25, kDisabled},
    {control_id::GroupBox2, 0, 0, Kind::GroupBox, L"Ответ: ", 8, 100, 209, 137, 0},
    {control_id::Label2, 0, control_id::GroupBox2, Kind::Label, L"Введите первый вопрос!", 40, 32, 125, 13, 0},
    {control_id::Label3, 0, control_id::GroupBox2, Kind::WrappingLabel,
     L"Количество одинаковых чисел в вопросе и загаданом числе 0, из них 0 стоят на правильных местах",
     16, 64, 175, 39, 0},
    {control_id::Label4, 1, 0, Kind::Label, L"Выберите уровень сложность:", 8, 40, 155, 13, 0},
    {control_id::RadioButton1, 1, 0, Kind::RadioButton, L"Тренировочный", 8, 56, 113, 17, kFirstOfGroup},
    {control_id::RadioButton2, 1, 0, Kind::RadioButton, L"Очень легкий", 8, 80, 113, 17, 0},
    {control_id::RadioButton3, 1, 0, Kind::RadioButton, L"Легкий", 8, 104, 113, 17, 0},
    {control_id::RadioButton4, 1, 0, Kind::RadioButton, L"Средний", 8, 128, 113, 17, 0},
    {control_id::RadioButton5, 1, 0, Kind::RadioButton, L"Сложный", 8, 152, 113, 17, 0},
    {control_id::RadioButton6, 1, 0, Kind::RadioButton, L"Очень сложный", 8, 176, 113, 17, 0},
    {control_id::GroupBox3, 1, 0, Kind::GroupBox, L"Описание: ", 168, 8, 257, 225, kFirstOfGroup},
    {control_id::Label6, 1, control_id::GroupBox3, Kind::Label, L"Компьютер загадывает число ", 56, 88, 156, 13, 0},
    {control_id::Label5, 1, control_id::GroupBox3, Kind::Label, L"от 100 до 999", 94, 104, 68, 13, 0},
}};

inline constexpr int kCheckedAtStart = control_id::RadioButton2;

struct MenuItem {
    int id;  // 0 for the separator
    const wchar_t *text;
};
inline constexpr const wchar_t *kMenuCaption = L"Файл";
inline constexpr std::array<MenuItem, 3> kMenuItems{{
    {control_id::N2, L"Новая игра\tF2"},
    {0, nullptr},
    {control_id::N4, L"Выход"},
}};

// The window's class and styles for each kind of control.
struct KindStyle {
    const wchar_t *windowClass;
    DWORD style;
    DWORD exStyle;
};
constexpr KindStyle styleOf(Kind kind)
{
    switch (kind) {
    case Kind::Label:
        return {WC_STATICW, SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
    case Kind::WrappingLabel:
        return {WC_STATICW, SS_LEFT | SS_NOPREFIX, 0};
    case Kind::Edit:
        return {WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case Kind::GroupBox:
        return {WC_BUTTONW, BS_GROUPBOX, 0};
    case Kind::ListBox:
        return {WC_LISTBOXW, WS_TABSTOP | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS, WS_EX_CLIENTEDGE};
    case Kind::Button:
        return {WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON, 0};
    case Kind::RadioButton:
        return {WC_BUTTONW, BS_AUTORADIOBUTTON, 0};
    }
    return {WC_STATICW, 0, 0};
}

} // namespace form_layout
