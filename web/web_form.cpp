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
    whenNoBoxIsOpen(Update(Update::Kind::ClearHistory));
}

void WebForm::addHistoryLine(const std::string &line)
{
    whenNoBoxIsOpen(Update(Update::Kind::AddHistoryLine, line));
}

void WebForm::showMessage(const std::string &text)
{
    whenNoBoxIsOpen(Update(Update::Kind::ShowMessage, text));
}

int WebForm::activeTabIndex() const
{
    // Reads go straight to the page even while a box is open; only updates wait.
    return page_active_tab_index();
}

std::string WebForm::entryText() const
{
    // The page's malloc'd text is freed on return, and a null from the page reads as empty.
    const std::unique_ptr<char, decltype(&std::free)> text(page_entry_text(idOf(form::kGuessEntry)), &std::free);
    return text ? std::string(text.get()) : std::string();
}

void WebForm::showInLabel(form::Name label, const std::string &text, std::optional<int> left)
{
    whenNoBoxIsOpen(Update(Update::Kind::ShowInLabel, text, label, left));
}

void WebForm::enableGuessButton()
{
    whenNoBoxIsOpen(Update(Update::Kind::EnableGuessButton));
}

void WebForm::closeWindow()
{
    whenNoBoxIsOpen(Update(Update::Kind::CloseWindow));
}

void WebForm::showError(const std::string &text)
{
    whenNoBoxIsOpen(Update(Update::Kind::ShowError, text));
}

void WebForm::boxClosed()
{
    boxIsOpen_ = false;
    // The loop stops as soon as a made update opens another box, leaving the rest queued until
    // that box closes too.
    while (!boxIsOpen_ && !waiting_.empty()) {
        // Moved out before the erase destroys the front element; updates leave in the order they
        // were queued.
        const Update update = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        make(update);
    }
}

void WebForm::whenNoBoxIsOpen(Update update)
{
    // While a box is open every update, a further box included, is queued; otherwise it is made at
    // once.
    if (boxIsOpen_)
        waiting_.push_back(std::move(update));
    else
        make(update);
}

void WebForm::make(const Update &update)
{
    switch (update.kind) {
    case Update::Kind::ClearHistory:
        page_clear_list(idOf(form::kHistoryList));
        break;
    case Update::Kind::AddHistoryLine:
        page_add_list_line(idOf(form::kHistoryList), update.text.c_str());
        break;
    case Update::Kind::ShowMessage:
    case Update::Kind::ShowError:
        // Set before the page call, so every update made while this box is up is queued until
        // boxClosed.
        boxIsOpen_ = true;
        page_show_box(update.text.c_str(), update.kind == Update::Kind::ShowError ? 1 : 0);
        break;
    case Update::Kind::ShowInLabel:
        // Without a left position the page gets 0 with a false flag, so it can tell a given 0 from
        // none.
        page_show_in_label(idOf(update.label), update.text.c_str(), update.left.value_or(0), update.left.has_value());
        break;
    case Update::Kind::EnableGuessButton:
        page_enable(idOf(form::kGuessButton));
        break;
    case Update::Kind::CloseWindow:
        page_close_window();
        break;
    }
}
