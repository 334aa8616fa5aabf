// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The application's title, made from this executable's file name by the
// core's rule, with the system's own lower case.
std::wstring titleOfThisExecutable();
