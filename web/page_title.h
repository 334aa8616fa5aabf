// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The title the page goes by in the browser's tab and on its boxes, made by
// the application's title rule from the page's file name; an address that
// names no file (a folder served with its index) goes by the name the build
// gives the page.
std::u16string pageTitle();
