// SPDX-License-Identifier: MIT
#include "markup_text.h"

std::string escapedForMarkup(std::string_view text)
{
    std::string markup;
    // Exact when nothing needs escaping; each entity only lengthens the text.
    markup.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': markup += "&amp;"; break;
        case '<': markup += "&lt;"; break;
        case '>': markup += "&gt;"; break;
        case '"': markup += "&quot;"; break;
        // Other bytes pass unchanged, so "a<b" becomes "a&lt;b".
        default: markup += c; break;
        }
    }
    return markup;
}
