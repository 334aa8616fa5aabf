// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>

// What the window reads and sets on a control beyond one message.
std::wstring windowText(HWND window);
// The control's rectangle in its parent's client area.
RECT rectOnParent(HWND control);
// Sizes a label to its text: one line takes the text's width; a wrapping
// label wraps within its current width, then takes the width of its widest
// line and the height of all its lines.
void fitLabelToText(HWND label, HFONT font, bool wraps);
void setTabStop(HWND control, bool stop);
