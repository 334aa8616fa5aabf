// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

// One owner for each handle the program makes and must give back. A handle
// the system lends (a stock font) or one another owner took over (a menu
// attached to a window) is never held in one of these.
namespace unique_handle {

struct DeleteFont {
    void operator()(HFONT font) const noexcept { DeleteObject(font); }
};
struct DestroyAccelerators {
    void operator()(HACCEL table) const noexcept { DestroyAcceleratorTable(table); }
};
struct DestroyMenuHandle {
    void operator()(HMENU menu) const noexcept { DestroyMenu(menu); }
};

} // namespace unique_handle

using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, unique_handle::DeleteFont>;
using UniqueAccelerators = std::unique_ptr<std::remove_pointer_t<HACCEL>, unique_handle::DestroyAccelerators>;
// A menu until it is attached to a window or another menu: release() it then.
using UniqueMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, unique_handle::DestroyMenuHandle>;
