// SPDX-License-Identifier: MIT
// Writes the manual page from its template, with the menu's keys taken from
// the game's description of the menu where the template marks them, so that
// a key is listed where it is bound and nowhere by hand.
// Usage: man_page TEMPLATE OUTPUT
#include "form_description.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// The line of the template that the menu's keys replace.
constexpr std::string_view kMenuKeysMark = R"(.\" the menu's keys)";

// A text as a line of roff: a backslash stands for itself, and a line
// that starts with a control character is not a request.
std::string roffLine(std::string_view text)
{
    std::string line;
    if (!text.empty() && (text.front() == '.' || text.front() == '\''))
        line = "\\&";
    for (const char c : text)
        line += c == '\\' ? std::string("\\e") : std::string(1, c);
    return line;
}

void writeMenuKeys(std::ostream &out)
{
    for (const form::MenuItem &item : form::kMenuItems) {
        if (item.shortcut.empty())
            continue;
        out << ".TP\n.B " << roffLine(item.shortcut) << "\n.I " << roffLine(item.text) << "\nin the\n.I "
            << roffLine(form::kMenuText) << "\nmenu\n";
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: man_page TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::ostringstream page;
    int marks = 0;
    for (std::string line; std::getline(in, line);) {
        if (line == kMenuKeysMark) {
            writeMenuKeys(page);
            ++marks;
        } else {
            page << line << '\n';
        }
    }
    // No page at all rather than one without its keys.
    if (!in.eof() || marks != 1) {
        std::cerr << "man_page: " << argv[1] << " must be readable and mark the menu's keys once\n";
        return 1;
    }
    std::ofstream out(argv[2]);
    out << page.str();
    out.close();
    if (!out) {
        std::cerr << "man_page: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
