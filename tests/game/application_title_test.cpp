// SPDX-License-Identifier: MIT
#include "application_title.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Enough case mapping for the table: Latin and Russian capitals.
std::u16string lowerLatinAndCyrillic(std::u16string_view text)
{
    // Copies the view so each code unit can be lowered in place; digits, dots, slashes and letters
    // outside both ranges pass through unchanged.
    std::u16string lower(text);
    for (char16_t &c : lower) {
        // Both ranges are contiguous in UTF-16 and each capital sits 0x20 below its small letter,
        // so 'G' (0x47) becomes 'g' (0x67) and 'А' (0x410) becomes 'а' (0x430).
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c + 0x20);
        else if (c >= u'А' && c <= u'Я')
            c = static_cast<char16_t>(c + 0x20);
    }
    return lower;
}

struct TitleCase {
    const char *name;
    std::u16string path;
    std::u16string title;
};

TEST(ApplicationTitle, ComesFromTheExecutableName)
{
    // The last row expects 255 characters: the kept 'A' plus 254 lowered 'b's, with the folders
    // and the extension dropped.
    const TitleCase cases[] = {
        {"upper case", u"GAME.EXE", u"Game"},
        {"cut at the first dot", u"my.game.exe", u"my"},
        {"Windows folders", u"C:\\Program Files\\Games\\GAME.EXE", u"Game"},
        {"Unix folders", u"/usr/games/tsifryanka", u"tsifryanka"},
        {"dots in a folder", u"/opt/v1.2/MyGame", u"Mygame"},
        {"first character kept as it is", u"c:\\aBC.exe", u"abc"},
        {"Cyrillic", u"D:\\ЦИФРЯНКА.EXE", u"Цифрянка"},
        {"no extension", u"Tsifryanka", u"Tsifryanka"},
        {"only an extension", u"/tmp/.exe", u""},
        {"a folder and nothing else", u"C:\\Games\\", u""},
        {"empty", u"", u""},
        {"over 255 characters", u"/x/A" + std::u16string(300, u'B') + u".exe", u"A" + std::u16string(254, u'b')},
    };
    for (const TitleCase &c : cases)
        EXPECT_EQ(applicationTitle(c.path, lowerLatinAndCyrillic), c.title) << c.name;
}

} // namespace
