// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The one place where the core's UTF-8 meets the system's UTF-16.
std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view wide);
