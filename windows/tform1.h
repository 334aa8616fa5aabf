// SPDX-License-Identifier: MIT
#pragma once

#include "boxes.h"
#include "form_description.h"
#include "form_handlers.h"
#include "form_port.h"
#include "form_window.h"
#include "unique_handles.h"
#include "window_procedure.h"

#include <windows.h>

#include <optional>
#include <string>

class RandomSource;

// The game's one window: a tool window owned by the application window, built
// from the form's description (form_window.h). It passes the player's
// actions to the shared handlers, each call being where a failure stops and
// is shown in the error box, and it shows what they tell it through
// FormPort. Creating it throws std::system_error when Windows cannot make a
// part of it.
class TForm1 final : private FormPort {
public:
    // The window is owned by `owner`; its boxes speak for the program.
    TForm1(HINSTANCE instance, HWND owner, Boxes boxes, RandomSource &random);
    ~TForm1() override = default;
    TForm1(const TForm1 &) = delete;
    TForm1 &operator=(const TForm1 &) = delete;

    HWND handle() const { return window_.get(); }

    // Keys the window handles before the controls see them: F2, Ctrl+Tab
    // and Ctrl+Shift+Tab, and the dialog keys (Tab, arrows, Enter). True
    // when the message has been dealt with.
    bool translate(MSG &message);

private:
    // FormPort
    void clearHistory() override;
    void addHistoryLine(const std::string &line) override;
    void showMessage(const std::string &text) override;
    int activeTabIndex() const override;
    std::string entryText() const override;
    void showInLabel(form::Name label, const std::string &text, std::optional<int> left) override;
    void enableGuessButton() override;
    void closeWindow() override;

    template <typename Owner>
    friend LRESULT CALLBACK windowProcedureOf(HWND, UINT, WPARAM, LPARAM) noexcept;
    void attach(HWND window) { window_.adopt(window); }
    void detach() { window_.forget(); }
    const Boxes &boxes() const { return boxes_; }
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void onCommand(int id, int code);
    void onActivate(bool active);

    HWND control(form::Name name) const { return controls_[static_cast<std::size_t>(name)]; }
    void showSelectedSheet();
    void switchSheetByKeyboard(int step);
    bool pressFocusedPushButton();
    void levelButtonClicked();
    template <typename Handler>
    void run(Handler handler);

    Boxes boxes_;
    FormHandlers handlers_;
    UniqueFont ownFont_;
    HFONT font_ = nullptr;  // ownFont_, or the system's, which is not ours to delete
    UniqueAccelerators accelerators_;
    form_window::Controls controls_{};  // the window owns them
    HWND focusBeforeDeactivation_ = nullptr;
    // Last, so that it is destroyed first, while the font its controls use
    // and the boxes its sheets use are still there.
    OwnedWindow window_;
};
