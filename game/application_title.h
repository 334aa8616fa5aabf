// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>

// The title the program goes by on the desktop and on its boxes, made from
// the executable's path: the folders taken off (up to the last "\" or "/"),
// the name cut at its first ".", every character after the first in lower
// case, at most 255 UTF-16 units. "C:\Games\GAME.EXE" gives "Game",
// "my.game.exe" gives "my". Case mapping is the platform's, given as lower.
using LowerCase = std::function<std::u16string(std::u16string_view)>;
std::u16string applicationTitle(std::u16string_view executablePath, const LowerCase &lower);
