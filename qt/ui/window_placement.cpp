// SPDX-License-Identifier: MIT
#include "window_placement.h"

#include <algorithm>

QPoint placeInside(const QRect &stored, const QRect &available)
{
    // Pulled left and up so the far edges fit, then right and down so the
    // near edges do: the near edges win when both cannot.
    const int x = std::max(std::min(stored.left(), available.right() + 1 - stored.width()), available.left());
    const int y = std::max(std::min(stored.top(), available.bottom() + 1 - stored.height()), available.top());
    return {x, y};
}
