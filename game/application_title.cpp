// SPDX-License-Identifier: MIT
#include "application_title.h"

std::u16string applicationTitle(std::u16string_view executablePath, const LowerCase &lower)
{
    constexpr std::size_t kLongestTitle = 255;
    // Both "\" and "/" count as separators; with neither present, the whole path is the name.
    const std::size_t folderEnd = executablePath.find_last_of(u"\\/");
    std::u16string_view name =
        folderEnd == std::u16string_view::npos ? executablePath : executablePath.substr(folderEnd + 1);
    name = name.substr(0, name.find(u'.'));
    // A name that begins with "." or ends in a separator is empty here, and the title is then
    // empty.
    if (name.empty())
        return {};
    std::u16string title(name.substr(0, 1));
    title += lower(name.substr(1));
    if (title.size() > kLongestTitle)
        title.resize(kLongestTitle);
    return title;
}
