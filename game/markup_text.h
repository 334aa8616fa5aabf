// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// A text as it stands in XML or HTML, in an element or in a quoted
// attribute: the characters that would end or start markup written as
// entities. Both generators of the form (the Designer form and the page)
// write their texts through this.
std::string escapedForMarkup(std::string_view text);
