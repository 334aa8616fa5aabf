// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

// An in-memory dialog template with no menu, class, title or controls: the
// windows built on it make their controls themselves.
struct alignas(4) EmptyDialog {
    DLGTEMPLATE header;
    WORD menu;
    WORD windowClass;
    WORD title;
};
