// SPDX-License-Identifier: MIT
#include "web_form.h"

#include "page_dom.h"

#include <cstdlib>
#include <memory>
#include <utility>

namespace {

const char *idOf(form::Name name)
{
    return form::control(name).id.data();  // a literal's, so ended by a zero
}

} // namespace

void WebForm::clearHistory()
{
    whenNoBoxIsOpen([] { page_clear_list(idOf(form::kHistoryList)); });
}

void WebForm::addHistoryLine(const std::string &line)
{
    whenNoBoxIsOpen([line] { page_add_list_line(idOf(form::kHistoryList), line.c_str()); });
}

void WebForm::showMessage(const std::string &text)
{
    whenNoBoxIsOpen([this, text] { openBox(text, false); });
}

int WebForm::activeTabIndex() const
{
    return page_active_tab_index();
}

std::string WebForm::entryText() const
{
    const std::unique_ptr<char, decltype(&std::free)> text(page_entry_text(idOf(form::kGuessEntry)), &std::free);
    return text ? std::string(text.get()) : std::string();
}

void WebForm::showInLabel(form::Name label, const std::string &text, std::optional<int> left)
{
    whenNoBoxIsOpen([label, text, left] {
        page_show_in_label(idOf(label), text.c_str(), left.value_or(0), left.has_value());
    });
}

void WebForm::enableGuessButton()
{
    whenNoBoxIsOpen([] { page_enable(idOf(form::kGuessButton)); });
}

void WebForm::closeWindow()
{
    whenNoBoxIsOpen([] { page_close_window(); });
}

void WebForm::showError(const std::string &text)
{
    whenNoBoxIsOpen([this, text] { openBox(text, true); });
}

void WebForm::boxClosed()
{
    boxIsOpen_ = false;
    while (!boxIsOpen_ && !waiting_.empty()) {
        const std::function<void()> update = std::move(waiting_.front());
        waiting_.pop_front();
        update();
    }
}

void WebForm::whenNoBoxIsOpen(std::function<void()> update)
{
    if (boxIsOpen_)
        waiting_.push_back(std::move(update));
    else
        update();
}

void WebForm::openBox(const std::string &text, bool isError)
{
    boxIsOpen_ = true;
    page_show_box(text.c_str(), isError ? 1 : 0);
}
