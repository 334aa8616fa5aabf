// SPDX-License-Identifier: MIT
#include "automation.h"

#include "control_ids.h"

#include <commctrl.h>

#include <stdexcept>

namespace {

// The limit, in milliseconds, for starting the process, closing a box, finishing an action or the
// keys and ending the process.
constexpr DWORD kPatience = 10000;  // milliseconds for anything to happen

// [[noreturn]] lets callers such as control() end without a return after it; the keys tests catch
// the runtime_error.
[[noreturn]] void fail(const std::string &what)
{
    throw std::runtime_error(what);
}

// "#32770" is the system dialog class, which message boxes use. Hidden dialogs are skipped, the
// first visible one is returned, and null means no box is open.
HWND visibleBoxOf(DWORD processId)
{
    for (HWND box : windowsOf(processId, L"#32770")) {
        if (IsWindowVisible(box))
            return box;
    }
    return nullptr;
}

// EnumChildWindows visits all descendants, not only direct children. The vector goes through
// LPARAM, and returning TRUE keeps the walk going.
std::vector<HWND> childrenOf(HWND parent)
{
    std::vector<HWND> children;
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM found) -> BOOL {
            reinterpret_cast<std::vector<HWND> *>(found)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    return children;
}

// Lets the messages of this thread through (the replies to our sends among
// them) for a moment.
void pumpFor(DWORD milliseconds)
{
    // With no handles, this returns when input arrives or once the time runs out, whichever comes
    // first; the loop then empties the queue.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
}

} // namespace

// The captureless lambda becomes the callback function pointer; the search state travels through
// LPARAM. EnumWindows sees only top-level windows.
std::vector<HWND> windowsOf(DWORD processId, const wchar_t *windowClass)
{
    struct Search {
        DWORD processId;
        const wchar_t *windowClass;
        std::vector<HWND> found;
    } search{processId, windowClass, {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto &s = *reinterpret_cast<Search *>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s.processId && windowClassOf(window) == s.windowClass)
                s.found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring windowClassOf(HWND window)
{
    // Class names are at most 256 characters, so the buffer holds any of them, with its
    // terminating null.
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

std::wstring windowTextOf(HWND window)
{
    // The length excludes the null, so one is added for it. WM_GETTEXT returns the count copied,
    // and resizing to that count drops the null. For "OK": buffer 3, copied 2, result "OK".
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

RECT clientRectOf(HWND child, HWND parent)
{
    RECT rect{};
    GetWindowRect(child, &rect);
    // The RECT is read as its two corner POINTs and mapped from screen to parent client
    // coordinates.
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

// Each byte becomes one wide character. "/tmp/a.exe" becomes "Z:\tmp\a.exe"; a path not starting
// with '/' comes back unchanged, slashes and all.
std::wstring windowsPath(const std::string &path)
{
    std::wstring wide(path.begin(), path.end());
    if (!wide.empty() && wide.front() == L'/') {
        wide.insert(0, L"Z:");
        for (wchar_t &c : wide)
            c = c == L'/' ? L'\\' : c;
    }
    return wide;
}

GameProcess::GameProcess(const std::wstring &executable, int showCommand)
{
    STARTUPINFOW startUp{};
    startUp.cb = sizeof startUp;
    startUp.dwFlags = STARTF_USESHOWWINDOW;
    startUp.wShowWindow = static_cast<WORD>(showCommand);
    std::wstring commandLine = L"\"" + executable + L"\"";
    // CreateProcessW may write into the command line, so it gets the string's writable buffer,
    // which holds the quoted executable.
    if (!CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startUp, &process_))
        fail("the game would not start");
    WaitForInputIdle(process_.hProcess, kPatience);
    // Polls every 20 ms until both windows are found, looking both up afresh each time.
    for (DWORD waited = 0; waited < kPatience && !(main_ && application_); waited += 20) {
        const auto forms = windowsOf(process_.dwProcessId, L"TForm1");
        const auto applications = windowsOf(process_.dwProcessId, L"TApplication");
        main_ = forms.empty() ? nullptr : forms.front();
        application_ = applications.empty() ? nullptr : applications.front();
        pumpFor(20);
    }
    if (!main_ || !application_) {
        // A constructor that throws never runs the destructor, so the process is killed here
        // before failing.
        TerminateProcess(process_.hProcess, 1);
        fail("the game's windows did not appear");
    }
}

GameProcess::~GameProcess()
{
    // A zero wait that times out means the process is still running.
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, kPatience);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

// Each call walks the main window's descendants again and matches dialog control IDs; an unknown
// name throws, with the control's form ID in the message.
HWND GameProcess::control(form::Name name) const
{
    for (HWND child : childrenOf(main_)) {
        if (GetDlgCtrlID(child) == control_id::of(name))
            return child;
    }
    fail("no control " + std::string(form::control(name).id));
}

std::wstring GameProcess::text(form::Name name) const
{
    return windowTextOf(control(name));
}

void GameProcess::setText(form::Name name, const std::wstring &text)
{
    // The system copies WM_SETTEXT's string into the game's process, so a pointer into this
    // process is fine here.
    SendMessageW(control(name), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::vector<std::wstring> GameProcess::history() const
{
    std::vector<std::wstring> lines;
    const HWND list = control(form::Name::ListBox1);
    const auto count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // The game's thread may empty the list between two of these calls
        // (a new game while a test waits for it): what is left is read.
        const auto length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
        if (length == LB_ERR)
            break;
        // One more character for the terminating null, as in windowTextOf.
        std::wstring line(static_cast<std::size_t>(length) + 1, L'\0');
        const auto copied =
            SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(line.data()));
        if (copied == LB_ERR)
            break;
        line.resize(static_cast<std::size_t>(copied));
        lines.push_back(line);
    }
    return lines;
}

HWND GameProcess::focus() const
{
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    // GetFocus would answer only for this thread, so the game's GUI thread is asked directly.
    GetGUIThreadInfo(GetWindowThreadProcessId(main_, nullptr), &thread);
    return thread.hwndFocus;
}

int GameProcess::selectedTab() const
{
    // -1 when no tab is selected.
    return static_cast<int>(SendMessageW(control(form::Name::PageControl1), TCM_GETCURSEL, 0, 0));
}

bool GameProcess::isChecked(form::Name name) const
{
    // An indeterminate check box counts as unchecked.
    return SendMessageW(control(name), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool GameProcess::isEnabled(form::Name name) const
{
    return IsWindowEnabled(control(name)) != FALSE;
}

bool GameProcess::isTabStop(form::Name name) const
{
    return (GetWindowLongPtrW(control(name), GWL_STYLE) & WS_TABSTOP) != 0;
}

bool GameProcess::answerOpenBox(std::vector<SeenBox> &seen)
{
    const HWND box = visibleBoxOf(process_.dwProcessId);
    if (!box)
        return false;
    SeenBox read;
    read.windowClass = windowClassOf(box);
    read.caption = windowTextOf(box);
    read.owner = GetWindow(box, GW_OWNER);
    read.mainWindowEnabled = IsWindowEnabled(main_) != FALSE;
    GetWindowRect(box, &read.frame);
    HWND ok = nullptr;
    for (HWND child : childrenOf(box)) {
        const std::wstring kind = windowClassOf(child);
        const auto style = GetWindowLongPtrW(child, GWL_STYLE);
        // An icon Static sets hasIcon. The first other Static gives the text and its rectangle,
        // and any later Statics are ignored.
        if (kind == L"Static" && (style & SS_TYPEMASK) == SS_ICON)
            read.hasIcon = true;
        else if (kind == L"Static" && read.text.empty()) {
            read.text = windowTextOf(child);
            read.textRect = clientRectOf(child, box);
        }
        else if (kind == L"Button" && windowTextOf(child) == L"OK") {
            ok = child;
            read.okRect = clientRectOf(child, box);
            const auto type = style & BS_TYPEMASK;
            read.okIsAPushButton = type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
        }
    }
    // A box without OK throws before anything is added to seen.
    if (!ok)
        fail("a box without an OK button");
    seen.push_back(read);
    // Posted, not sent, so this thread goes on pumping and timing while the game handles the
    // click.
    PostMessageW(ok, BM_CLICK, 0, 0);
    // Waits until the box window is destroyed, failing after kPatience.
    for (DWORD waited = 0; IsWindow(box); waited += 10) {
        if (waited > kPatience)
            fail("a box stayed open after OK");
        pumpFor(10);
    }
    // The game has left the box once it answers a message again.
    SendMessageTimeoutW(main_, WM_NULL, 0, 0, SMTO_NORMAL, kPatience, nullptr);
    return true;
}

std::vector<SeenBox> GameProcess::act(HWND target, UINT message, WPARAM wParam, LPARAM lParam)
{
    bool done = false;
    // The call returns at once. The callback sets done only once the game replies and this thread
    // retrieves messages, which is why the loop below pumps.
    SendMessageCallbackW(
        target, message, wParam, lParam,
        [](HWND, UINT, ULONG_PTR finished, LRESULT) { *reinterpret_cast<bool *>(finished) = true; },
        reinterpret_cast<ULONG_PTR>(&done));
    std::vector<SeenBox> seen;
    // waited counts steps of 10, not clock time, so time spent answering boxes is not counted
    // toward the limit.
    for (DWORD waited = 0; !done; waited += 10) {
        if (waited > kPatience)
            fail("an action did not finish");
        if (!answerOpenBox(seen))
            pumpFor(10);
    }
    return seen;
}

std::vector<SeenBox> GameProcess::selectTab(int index)
{
    // The tab index goes in wParam.
    return act(control(form::Name::PageControl1), TCM_SETCURFOCUS, static_cast<WPARAM>(index));
}

// For {VK_CONTROL, VK_SHIFT, VK_TAB} the order is: Ctrl, Shift, Tab down, then Tab, Shift, Ctrl
// up. Only virtual-key codes are set.
void appendChord(std::vector<INPUT> &strokes, const std::vector<WORD> &keys)
{
    for (WORD key : keys) {
        INPUT down{};
        down.type = INPUT_KEYBOARD;
        down.ki.wVk = key;
        strokes.push_back(down);
    }
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        INPUT up{};
        up.type = INPUT_KEYBOARD;
        up.ki.wVk = *key;
        up.ki.dwFlags = KEYEVENTF_KEYUP;
        strokes.push_back(up);
    }
}

std::vector<SeenBox> GameProcess::pressKeys(const std::vector<WORD> &keys, const std::function<bool()> &done)
{
    // SendInput goes to whichever window is in the foreground, so the game is brought there first.
    SetForegroundWindow(main_);
    std::vector<INPUT> strokes;
    appendChord(strokes, keys);
    // One SendInput call keeps these strokes together, with no other input mixed in between them.
    SendInput(static_cast<UINT>(strokes.size()), strokes.data(), sizeof(INPUT));
    std::vector<SeenBox> seen;
    for (DWORD waited = 0; !done(); waited += 10) {
        if (waited > kPatience)
            fail("the keys had no effect");
        if (!answerOpenBox(seen))
            pumpFor(10);
    }
    // A box may open a moment after the state changed.
    for (int settle = 0; settle < 20; ++settle) {
        if (!answerOpenBox(seen))
            pumpFor(10);
    }
    return seen;
}

DWORD GameProcess::exitCode(DWORD milliseconds)
{
    // Only a process that has ended within the wait counts; a timeout or a failed wait throws.
    if (WaitForSingleObject(process_.hProcess, milliseconds) != WAIT_OBJECT_0)
        fail("the game did not end");
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
}
