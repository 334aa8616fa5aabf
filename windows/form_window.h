// SPDX-License-Identifier: MIT
#pragma once

#include "form_description.h"
#include "unique_handles.h"

#include <windows.h>

#include <array>

// The main window built from the form's description: the window, its menu
// and accelerator table from the menu's commands, the page control with one
// child dialog a sheet, and every control on its sheet. In Win32 a control
// inside a group box is a child of the sheet too, placed at the box's
// position plus its own.
namespace form_window {

// Where the client area of a control's parent lies on the sheet.
constexpr POINT originOfParent(form::Name name)
{
    POINT origin{0, 0};
    for (form::Name at = form::control(name).parent;
         at != form::Name::None && form::control(at).kind != form::Kind::TabSheet; at = form::control(at).parent) {
        origin.x += form::control(at).rect.left;
        origin.y += form::control(at).rect.top;
    }
    return origin;
}

using Controls = std::array<HWND, form::kControls.size()>;

// The form's font where it is installed; none where it is not, and the
// system's dialog font is used instead.
UniqueFont formFont();
// The tool window, of a class made for `procedure`, which gets `creator` as
// CreateWindowExW's last argument.
HWND createWindow(HINSTANCE instance, HWND owner, WNDPROC procedure, void *creator);
// The menu bar, each command with its identifier and shortcut.
void createMenu(HWND window);
// F2 and every other shortcut of the menu, as its command.
UniqueAccelerators createAccelerators();
// Every control, the selected sheet shown; the window owns them.
Controls createControls(HWND window, HINSTANCE instance, HFONT font);

} // namespace form_window
