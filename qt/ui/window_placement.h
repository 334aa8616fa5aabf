// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>

// Where the window opens: its stored top-left corner wherever the whole of it
// fits in the screen's available area; otherwise moved just as far as needed
// to lie inside it, and where it cannot fit at all, with its top-left corner
// inside first.
QPoint placeInside(const QRect &stored, const QRect &available);
