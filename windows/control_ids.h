// SPDX-License-Identifier: MIT
#pragma once

// The identifiers of the main window's controls and menu commands, as an
// automation client finds them (GetDlgCtrlID, WM_COMMAND).
namespace control_id {

enum : int {
    PageControl1 = 100,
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
    N2 = 200,  // "Новая игра"
    N4,        // "Выход"
};

} // namespace control_id
