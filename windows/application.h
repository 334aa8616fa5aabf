// SPDX-License-Identifier: MIT
#pragma once

#include "boxes.h"
#include "window_procedure.h"

#include <windows.h>

#include <string>

class RandomSource;
class TForm1;

// The application object: its own invisible window, which carries the title
// and the icon, owns the main window and so stands for the program on the
// taskbar and in the task switcher. It makes the main window, shows it and
// runs the message loop. Creating either window throws std::system_error
// when Windows cannot make it.
class Application {
public:
    Application(HINSTANCE instance, std::wstring title);
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    // Creates the main window, shows it as the process was asked to start
    // (the show command of its start-up information), then dispatches
    // messages until the main window is gone. Returns the exit code.
    int run(RandomSource &random);

private:
    template <typename Owner>
    friend LRESULT CALLBACK windowProcedureOf(HWND, UINT, WPARAM, LPARAM) noexcept;
    void attach(HWND window) { window_.adopt(window); }
    void detach() { window_.forget(); }
    const Boxes &boxes() const { return boxes_; }
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void showMainWindow(int showCommand);

    HINSTANCE instance_;
    Boxes boxes_;
    TForm1 *form_ = nullptr;
    OwnedWindow window_;
};
