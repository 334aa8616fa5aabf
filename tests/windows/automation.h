// SPDX-License-Identifier: MIT
#pragma once

#include "form_description.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// What a player saw in one box before pressing its OK button.
struct SeenBox {
    std::wstring windowClass;
    std::wstring caption;
    std::wstring text;
    bool hasIcon = false;
    bool okIsAPushButton = false;
    HWND owner = nullptr;
    bool mainWindowEnabled = true;
    RECT frame{};
    RECT textRect{};  // in the box's client area
    RECT okRect{};
};

// The game as an automation client drives it from another process: it is
// started, its windows are found by class and caption and its controls by
// the identifiers their names in the form give them, texts are read and set with window messages, buttons
// are pressed, and every box that opens is read and closed by its OK button.
class GameProcess {
public:
    explicit GameProcess(const std::wstring &executable, int showCommand = SW_SHOWNORMAL);
    ~GameProcess();
    GameProcess(const GameProcess &) = delete;
    GameProcess &operator=(const GameProcess &) = delete;

    HWND mainWindow() const { return main_; }
    HWND applicationWindow() const { return application_; }
    HWND control(form::Name name) const;
    // The control with the keyboard focus, as the game's own thread sees it.
    HWND focus() const;

    std::wstring text(form::Name name) const;
    void setText(form::Name name, const std::wstring &text);
    std::vector<std::wstring> history() const;
    int selectedTab() const;
    bool isChecked(form::Name name) const;
    bool isEnabled(form::Name name) const;
    bool isTabStop(form::Name name) const;

    // Sends a message as a player's action would arrive, answers each box the
    // action opens, and returns once the action is done, with the boxes seen.
    std::vector<SeenBox> act(HWND target, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    std::vector<SeenBox> click(form::Name name) { return act(control(name), BM_CLICK); }
    std::vector<SeenBox> selectTab(int index);
    // Types keys on the real keyboard into the game's window, held down
    // together and let go in reverse, then answers boxes until done() holds.
    std::vector<SeenBox> pressKeys(const std::vector<WORD> &keys, const std::function<bool()> &done);

    bool hasEnded() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0; }
    // Waits for the process to end; its exit code.
    DWORD exitCode(DWORD milliseconds = 10000);

private:
    bool answerOpenBox(std::vector<SeenBox> &seen);

    PROCESS_INFORMATION process_{};
    HWND main_ = nullptr;
    HWND application_ = nullptr;
};

// Keyboard input for keys held down together and let go in reverse, added
// to strokes.
void appendChord(std::vector<INPUT> &strokes, const std::vector<WORD> &keys);

// The top-level windows of a process with the given class, visible or not.
std::vector<HWND> windowsOf(DWORD processId, const wchar_t *windowClass);
std::wstring windowClassOf(HWND window);
std::wstring windowTextOf(HWND window);
// A window's rectangle in its parent's client coordinates.
RECT clientRectOf(HWND child, HWND parent);
// A path from the command line as Windows names it: a Unix one under Wine
// lies on drive Z:.
std::wstring windowsPath(const std::string &path);
