// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>

class TForm1;

// The application object: its own invisible window, which carries the title
// made from the executable's name and the icon, owns the main window and so
// stands for the program on the taskbar and in the task switcher. It runs
// the message loop and speaks through the message box and the error box.
class Application {
public:
    explicit Application(HINSTANCE instance);
    ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    HINSTANCE instance() const { return instance_; }
    HWND handle() const { return window_; }
    const std::wstring &title() const { return title_; }

    // Shows the main window as the process was asked to start (the show
    // command of its start-up information), then dispatches messages until
    // the main window is gone. Returns the exit code.
    int run(TForm1 &form);

    // The message box, captioned with the title, owned by the main window.
    void showMessage(const std::wstring &text);
    // Shows whatever is being thrown in the error box; call it in a catch block.
    void reportCurrentFailure();

private:
    template <typename Owner>
    friend LRESULT CALLBACK windowProcedureOf(HWND, UINT, WPARAM, LPARAM);
    void attach(HWND window) { window_ = window; }
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void showMainWindow(int showCommand);

    HINSTANCE instance_;
    std::wstring title_;
    HWND window_ = nullptr;
    TForm1 *form_ = nullptr;
};
