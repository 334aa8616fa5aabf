// SPDX-License-Identifier: MIT
#include "page_title.h"

#include "application_title.h"
#include "page_dom.h"

#include <cstdlib>
#include <memory>

namespace {

// Takes a malloc'd UTF-16 text from the page and frees it when done; a null pointer gives an empty
// string.
std::u16string takeText(char16_t *text)
{
    const std::unique_ptr<char16_t, decltype(&std::free)> owned(text, &std::free);
    return owned ? std::u16string(owned.get()) : std::u16string();
}

} // namespace

std::u16string pageTitle()
{
    std::u16string path = takeText(page_file_path());
    // A path ending in a slash names a folder, so the build's page name is appended to it.
    if (path.empty() || path.back() == u'/')
        path += TSIFRYANKA_PAGE_NAME;
    return applicationTitle(path, [](std::u16string_view text) {
        return takeText(page_lower_case(text.data(), static_cast<int>(text.size())));
    });
}
