// SPDX-License-Identifier: MIT
// Plays the game's window for a player on another process: reads one
// request a line from its standard input, reads what the window shows or
// types text as a keyboard would (SendInput), and answers one line. Texts
// travel as hexadecimal UTF-8. The mouse and the named keys come from the X
// server itself, sent by the driver (xdotool), as a real pointer's and
// keyboard's do: under Wine, a click sent by SendInput can land where the
// pointer stood before it moved.
//
//   start                  starts the game afresh (ending the one before)
//   observe                what the player sees, as name=value fields
//   point NAME             where a click on NAME goes, as "x y" on the screen:
//                          Button1, Edit1, tab0, tab1, RadioButton1..6, ok, menu
//   sync                   answers once the game has taken in the input sent
//                          so far, the X server's included
//   type HEX               types the text where the focus is
//   clipboard HEX          puts the text on the clipboard
//   closebox               the open box's close box
//   quit
#include "automation.h"
#include "control_ids.h"

#include <commctrl.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using form::Name;

// Set by main from its one argument, as windowsPath turns it, and read by Player::start each time
// it launches the game.
std::wstring gameExecutable;

// Two lowercase digits per byte, high half first: a byte 0xD0 gives "d0". An empty string gives an
// empty one, which is how an empty field looks in an answer.
std::string hexOf(const std::string &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

// Reads the digits in pairs; a last digit without a partner is dropped, so "41a" gives "A". A pair
// std::stoi cannot read throws, and main turns that into a "failed" answer.
std::string fromHex(const std::string &hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// The first call measures the UTF-8 length and the second fills the string. Empty text returns
// before either call, so neither is given a length of zero.
std::string utf8(const std::wstring &text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// Same two-call pattern as utf8, the other way round.
std::wstring wide(const std::string &bytes)
{
    if (bytes.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), size);
    return text;
}

// Opened by Player::start and waited on by send. It is null until the first start, so input sent
// before then is not waited on.
HANDLE gameProcess = nullptr;

// Sends the input and lets the game take it in before anything else is sent.
void send(std::vector<INPUT> &inputs)
{
    // The vector is cleared whether or not anything was sent, so callers can keep filling it.
    // WaitForInputIdle waits at most five seconds and its result is not looked at.
    if (!inputs.empty())
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    inputs.clear();
    if (gameProcess)
        WaitForInputIdle(gameProcess, 5000);
}

// Each UTF-16 unit becomes a key-down and a key-up marked KEYEVENTF_UNICODE, so the keyboard
// layout plays no part. A character beyond the BMP goes as its two surrogate units.
void typeText(const std::wstring &text)
{
    std::vector<INPUT> inputs;
    for (const wchar_t c : text) {
        for (const bool up : {false, true}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = c;
            input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            inputs.push_back(input);
        }
        // Every 100 characters make 200 inputs, which are sent and waited on before more are
        // queued.
        if (inputs.size() >= 200)
            send(inputs);
    }
    send(inputs);
}

// Screen coordinates; the halving rounds down for positive values, so left 10 and right 21 give
// 15.
POINT centreOf(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The rectangle of a tab, read from the game's process.
RECT tabRect(HWND tabs, int index)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(tabs, &processId);
    RECT rect{};
    const HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (!process)
        return rect;
    void *remote = VirtualAllocEx(process, nullptr, sizeof rect, MEM_COMMIT, PAGE_READWRITE);
    if (remote) {
        SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(remote));
        ReadProcessMemory(process, remote, &rect, sizeof rect, nullptr);
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    MapWindowPoints(tabs, HWND_DESKTOP, reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

// start has to come first: observe, pointOf and act's sync use game_ without a check.
class Player {
public:
    void start()
    {
        // The running game is ended before its handle is closed and a new game is launched.
        game_.reset();
        if (gameProcess)
            CloseHandle(gameProcess);
        game_ = std::make_unique<GameProcess>(gameExecutable);
        // processId_ is what box searches the game's windows by.
        GetWindowThreadProcessId(game_->mainWindow(), &processId_);
        gameProcess = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, processId_);
        // Brought to the front so typed input and the driver's clicks reach the game.
        SetForegroundWindow(game_->mainWindow());
    }

    // The first visible dialog-class window of the game's process, in the order windowsOf lists
    // them; null when none is shown.
    HWND box() const
    {
        for (HWND window : windowsOf(processId_, L"#32770")) {
            if (IsWindowVisible(window))
                return window;
        }
        return nullptr;
    }

    std::string observe() const
    {
        GameProcess &g = *game_;
        // Fields are joined by single spaces, with one after the last. Every value is hex, so
        // spaces and newlines in texts cannot split the line.
        std::ostringstream fields;
        const auto field = [&](const char *name, const std::string &value) { fields << name << '=' << hexOf(value) << ' '; };
        // The label's left edge minus its group box's, both in the sheet's client coordinates: a
        // label at 24 in a group at 8 gives "16".
        const auto leftIn = [&](Name label, Name group) {
            const HWND sheet = GetParent(g.control(label));
            return std::to_string(clientRectOf(g.control(label), sheet).left - clientRectOf(g.control(group), sheet).left);
        };
        field("tab", std::to_string(g.selectedTab()));
        std::string checked;
        // One-based numbers of the checked level buttons, joined by commas: "3", or "2,5" if two
        // were checked, and "none" if none is.
        for (int k = 0; k < 6; ++k) {
            if (g.isChecked(form::kLevelButtons[static_cast<std::size_t>(k)]))
                checked += (checked.empty() ? "" : ",") + std::to_string(k + 1);
        }
        field("level", checked.empty() ? "none" : checked);
        field("range", utf8(g.text(Name::Label5)));
        field("range_left", leftIn(Name::Label5, Name::GroupBox3));
        field("accept_enabled", g.isEnabled(Name::Button1) ? "yes" : "no");
        // Each history line ends in a newline, so an empty list gives an empty field.
        std::string lines;
        for (const std::wstring &line : g.history())
            lines += utf8(line) + "\n";
        field("history", lines);
        field("hint", utf8(g.text(Name::Label2)));
        field("hint_left", leftIn(Name::Label2, Name::GroupBox2));
        field("answer", utf8(g.text(Name::Label3)));
        field("answer_left", leftIn(Name::Label3, Name::GroupBox2));
        const std::wstring entry = g.text(Name::Edit1);
        field("entry", utf8(entry));
        DWORD start = 0, end = 0;
        // "yes" only when the text is not empty and the selection runs from 0 to its full length.
        SendMessageW(g.control(Name::Edit1), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        field("entry_selected", !entry.empty() && start == 0 && end == entry.size() ? "yes" : "no");

        // The focus is asked of the game's GUI thread, since GetFocus here would only tell this
        // thread's focus.
        GUITHREADINFO thread{};
        thread.cbSize = sizeof thread;
        GetGUIThreadInfo(GetWindowThreadProcessId(g.mainWindow(), nullptr), &thread);
        const HWND open = box();
        std::string focus = "nowhere";
        // A focus on the open box or inside it is reported as "box" before any control is looked
        // up.
        if (open && (thread.hwndFocus == open || IsChild(open, thread.hwndFocus)))
            focus = "box";
        else if (thread.hwndFocus) {
            // The focused control is known by its dialog identifier. A level button gives its
            // number only while unchecked, and an identifier nameOf does not know is reported as a
            // number.
            const int id = GetDlgCtrlID(thread.hwndFocus);
            const auto name = control_id::nameOf(id);
            const auto level = name ? form::levelIndexOf(*name) : std::nullopt;
            if (name == Name::PageControl1)
                focus = "tab strip";
            else if (name == Name::Edit1)
                focus = "entry";
            else if (name == Name::ListBox1)
                focus = "history";
            else if (name == Name::Button1)
                focus = "button";
            else if (level)
                focus = g.isChecked(*name) ? "checked level" : "unchecked level " + std::to_string(*level + 1);
            else
                focus = "control " + std::to_string(id);
        }
        field("focus", focus);
        std::string shown = "none";
        if (open) {
            std::wstring text;
            bool icon = false;
            // The first Static child that is not an icon gives the text; any icon Static marks the
            // box as an error, so an icon with the text "X" gives "error: X".
            for (HWND child = GetWindow(open, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
                if (windowClassOf(child) != L"Static")
                    continue;
                if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                    icon = true;
                else if (text.empty())
                    text = windowTextOf(child);
            }
            shown = (icon ? "error: " : "message: ") + utf8(text);
        }
        field("box", shown);
        field("window_enabled", IsWindowEnabled(g.mainWindow()) ? "yes" : "no");
        return fields.str();
    }

    // start, observe and quit are handled in main. point answers coordinates, and type, clipboard,
    // closebox and a sync that went through answer "ok".
    std::string act(const std::string &verb, const std::string &argument)
    {
        if (verb == "point") {
            const POINT point = pointOf(argument);
            return std::to_string(point.x) + " " + std::to_string(point.y);
        }
        if (verb == "sync") {
            // The game's thread reads its X events each time it looks for a
            // message, before it answers one sent to it; twice, for the
            // events that reading queued.
            for (int i = 0; i < 2; ++i) {
                DWORD_PTR answer = 0;
                // Each WM_NULL may take up to 20 seconds. A timeout answers in the same "failed
                // HEX" form main uses for exceptions.
                if (!SendMessageTimeoutW(game_->mainWindow(), WM_NULL, 0, 0, SMTO_NORMAL, 20000, &answer))
                    return "failed " + hexOf("the window does not answer");
            }
        } else if (verb == "type") {
            typeText(wide(fromHex(argument)));
        } else if (verb == "clipboard") {
            putOnClipboard(wide(fromHex(argument)));
        } else if (verb == "closebox") {
            // With no box open nothing is posted, and the answer is still "ok".
            if (const HWND open = box())
                PostMessageW(open, WM_SYSCOMMAND, SC_CLOSE, 0);
        } else {
            return "unknown request";
        }
        return "ok";
    }

private:
    // A name that is none of the special ones falls through to the last line: "Button1" gives the
    // button's centre, and any other name the entry's.
    POINT pointOf(const std::string &name) const
    {
        GameProcess &g = *game_;
        if (name == "tab0" || name == "tab1") {
            const RECT rect = tabRect(g.control(Name::PageControl1), name == "tab0" ? 0 : 1);
            return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        }
        if (name.rfind("RadioButton", 0) == 0) {
            RECT rect{};
            // The 11 characters skipped are the prefix, so "RadioButton3" picks index 2. A number
            // of 0 or above 6 makes at throw, which main reports as "failed". The point is 6
            // pixels in from the left edge, at mid height.
            GetWindowRect(g.control(form::kLevelButtons.at(std::stoul(name.substr(11)) - 1)), &rect);
            return {rect.left + 6, (rect.top + rect.bottom) / 2};
        }
        if (name == "ok") {
            // The first Button child of the box in z-order; (0, 0) when no box is open or it has
            // no button.
            if (const HWND open = box()) {
                for (HWND child = GetWindow(open, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
                    if (windowClassOf(child) == L"Button")
                        return centreOf(child);
                }
            }
            return {0, 0};
        }
        if (name == "menu") {
            RECT rect{};
            // Item 0 of the main window's menu bar; GetMenuItemRect already gives screen
            // coordinates.
            GetMenuItemRect(g.mainWindow(), GetMenu(g.mainWindow()), 0, &rect);
            return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        }
        return centreOf(g.control(name == "Button1" ? Name::Button1 : Name::Edit1));
    }

    static void putOnClipboard(const std::wstring &text)
    {
        if (!OpenClipboard(nullptr))
            return;
        EmptyClipboard();
        // The terminating null is copied too. Once SetClipboardData succeeds, the system owns the
        // memory. If the clipboard cannot be opened, it is left as it was.
        const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
        if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
            memcpy(GlobalLock(memory), text.c_str(), bytes);
            GlobalUnlock(memory);
            SetClipboardData(CF_UNICODETEXT, memory);
        }
        CloseClipboard();
    }

    std::unique_ptr<GameProcess> game_;
    DWORD processId_ = 0;
};

} // namespace

int main(int argc, char **argv)
{
    // Any other number of arguments exits with code 2 and nothing is started.
    if (argc != 2) {
        std::fprintf(stderr, "usage: play_server GAME.EXE\n");
        return 2;
    }
    gameExecutable = windowsPath(argv[1]);
    Player player;
    std::string line;
    while (std::getline(std::cin, line)) {
        // The CR of a CRLF line is dropped so the verb and argument compare as sent.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream request(line);
        std::string verb, argument;
        // Only the first two words are read; more are ignored, and an empty line reaches act with
        // an empty verb and gets "unknown request".
        request >> verb >> argument;
        // A std::exception from any request becomes "failed " and its hex message, and the loop
        // goes on. Only quit or the end of input stops it.
        try {
            if (verb == "quit")
                break;
            if (verb == "start") {
                player.start();
                // std::endl flushes each answer, so a driver reading line by line gets it at once.
                std::cout << "ok" << std::endl;
            } else if (verb == "observe") {
                std::cout << player.observe() << std::endl;
            } else {
                std::cout << player.act(verb, argument) << std::endl;
            }
        } catch (const std::exception &failure) {
            std::cout << "failed " << hexOf(failure.what()) << std::endl;
        }
    }
    return 0;
}
