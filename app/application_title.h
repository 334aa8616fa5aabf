#pragma once

#include <QString>

// The title the program goes by on the desktop and on its boxes, made from
// the executable's file name: the folders taken off, the name cut at its first
// ".", every character after the first in lower case, at most 255 characters.
// "C:\Games\GAME.EXE" gives "Game", "/usr/bin/my.game.exe" gives "my".
QString applicationTitle(const QString &executablePath);
