// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>

// The game's message box: a dialog in the system's message-box font, with
// the caption given, no icon, the text wrapped to half the screen's width
// and one "OK" button that is both default and cancel. It is sized to its
// text, centred on the owner's screen, makes no sound and returns once closed;
// the owner takes no input meanwhile. Throws std::system_error when Windows
// cannot make the box, and whatever laying it out threw, once it is gone.
void showMessageBox(HWND owner, const std::wstring &caption, const std::wstring &text);
