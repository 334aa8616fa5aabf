// SPDX-License-Identifier: MIT
#pragma once

#include "form_handlers.h"
#include "form_port.h"

#include <windows.h>

#include <array>
#include <optional>
#include <string>

class Application;
class RandomSource;

// The game's one window: a tool window owned by the application window, with
// the menu, the page control and its two sheets built from form_layout.h.
// Its handlers pass the player's actions to the shared handlers, and it shows
// what they tell it through FormPort.
class TForm1 final : private FormPort {
public:
    TForm1(Application &application, RandomSource &random);
    ~TForm1() override;
    TForm1(const TForm1 &) = delete;
    TForm1 &operator=(const TForm1 &) = delete;

    HWND handle() const { return window_; }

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
    void setHint(const std::string &text, int left) override;
    void setAnswer(const std::string &text, std::optional<int> left) override;
    void setRangeText(const std::string &text, int left) override;
    void enableGuessButton() override;
    void closeWindow() override;

    template <typename Owner>
    friend LRESULT CALLBACK windowProcedureOf(HWND, UINT, WPARAM, LPARAM);
    void attach(HWND window) { window_ = window; }
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void onCommand(int id, int code);
    void onActivate(bool active);

    void createControls();
    void createMenu();
    HWND control(int id) const;
    void showInLabel(int id, const std::string &text, std::optional<int> left);
    void showSelectedSheet();
    void switchSheetByKeyboard(int step);
    void levelButtonClicked(int id);
    template <typename Handler>
    void run(Handler handler);

    Application &application_;
    FormHandlers handlers_;
    HWND window_ = nullptr;
    HWND pageControl_ = nullptr;
    std::array<HWND, 2> sheets_{};
    HFONT font_ = nullptr;
    HACCEL accelerators_ = nullptr;
    HWND focusBeforeDeactivation_ = nullptr;
    int checkedLevelButton_;
};
