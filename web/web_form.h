// SPDX-License-Identifier: MIT
#pragma once

#include "form_port.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The main window as a page: every operation is a DOM call of
// page_library.js.
//
// A page has no nested event loop, so showMessage opens its box and returns
// at once. To keep what the player sees in the order a desktop shows it,
// every window update the rules make while a box is open waits until that
// box is closed (boxClosed), and then they are made in order; one that opens
// another box holds back the rest again.
class WebForm final : public FormPort {
public:
    void clearHistory() override;
    void addHistoryLine(const std::string &line) override;
    void showMessage(const std::string &text) override;
    int activeTabIndex() const override;
    std::string entryText() const override;
    void showInLabel(form::Name label, const std::string &text, std::optional<int> left) override;
    void enableGuessButton() override;
    void closeWindow() override;

    // The error box, for a failure that left a handler.
    void showError(const std::string &text);
    // The player has closed the open box.
    void boxClosed();

private:
    // A window update as data, not as a function object: the page's start-up
    // pays for every byte of the core, and a std::function per kind of
    // update cost a sixth of its code.
    struct Update {
        enum class Kind { ClearHistory, AddHistoryLine, ShowMessage, ShowError, ShowInLabel, EnableGuessButton, CloseWindow };

        explicit Update(Kind kind, std::string text = {}, form::Name label = {}, std::optional<int> left = {})
            : kind(kind), text(std::move(text)), label(label), left(left)
        {
        }

        Kind kind;
        std::string text;
        form::Name label;
        std::optional<int> left;
    };

    void whenNoBoxIsOpen(Update update);
    void make(const Update &update);

    bool boxIsOpen_ = false;
    std::vector<Update> waiting_;
};
