// SPDX-License-Identifier: MIT
#include "tform1.h"

#include "control_ids.h"
#include "control_look.h"
#include "empty_dialog.h"
#include "system_failure.h"
#include "text_conversion.h"

#include <commctrl.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

using form::Kind;
using form::Name;

constexpr wchar_t kWindowClass[] = L"TForm1";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kWindowExStyle = WS_EX_TOOLWINDOW;
constexpr int kDesignDotsPerInch = 96;

// The sheets in the order of their tabs.
constexpr std::size_t kSheetCount = static_cast<std::size_t>(
    std::count_if(form::kControls.begin(), form::kControls.end(), [](const auto &c) { return c.kind == Kind::TabSheet; }));
constexpr std::array<Name, kSheetCount> kSheets = [] {
    std::array<Name, kSheetCount> sheets{};
    std::size_t next = 0;
    for (const auto &c : form::kControls) {
        if (c.kind == Kind::TabSheet)
            sheets[next++] = c.name;
    }
    return sheets;
}();

// The controls are made in the table's order, and Tab walks them in the
// order they were made: among the children of one parent, the table lists
// them in their tab order.
static_assert([] {
    for (std::size_t i = 0; i < form::kControls.size(); ++i) {
        for (std::size_t j = i + 1; j < form::kControls.size(); ++j) {
            const form::Control &before = form::kControls[i];
            const form::Control &after = form::kControls[j];
            if (before.parent == after.parent && before.tabOrder != form::kNoTabStop
                && after.tabOrder != form::kNoTabStop && before.tabOrder > after.tabOrder)
                return false;
        }
    }
    return true;
}());

// The sheet a control lies on. In Win32 a control inside a group box is a
// child of the sheet too, placed at the box's position plus its own.
constexpr Name sheetOf(Name name)
{
    Name at = form::control(name).parent;
    while (at != Name::None && form::control(at).kind != Kind::TabSheet)
        at = form::control(at).parent;
    return at;
}

// Where the client area of a control's parent lies on the sheet.
constexpr POINT originOfParent(Name name)
{
    POINT origin{0, 0};
    for (Name at = form::control(name).parent; at != Name::None && form::control(at).kind != Kind::TabSheet;
         at = form::control(at).parent) {
        origin.x += form::control(at).rect.left;
        origin.y += form::control(at).rect.top;
    }
    return origin;
}

// The key of a shortcut as the menu shows it: "F1" to "F24".
constexpr WORD functionKeyOf(std::string_view shortcut)
{
    if (shortcut.size() < 2 || shortcut.size() > 3 || shortcut[0] != 'F')
        return 0;
    int number = 0;
    for (const char digit : shortcut.substr(1)) {
        if (digit < '0' || digit > '9')
            return 0;
        number = number * 10 + (digit - '0');
    }
    return number >= 1 && number <= 24 ? static_cast<WORD>(VK_F1 + number - 1) : 0;
}
static_assert(std::all_of(form::kMenuItems.begin(), form::kMenuItems.end(),
                          [](const auto &item) { return item.shortcut.empty() || functionKeyOf(item.shortcut) != 0; }),
              "every shortcut of the menu is a key the window knows");

HMENU menuId(int id)
{
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
}

std::wstring windowText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

RECT rectOnParent(HWND control)
{
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

// The form's font where it is installed; none where it is not, and the
// system's dialog font is used instead.
UniqueFont formFont()
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, widen(form::kFontFamily).c_str(), LF_FACESIZE);
    bool installed = false;
    const HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(
        screen, &wanted,
        [](const LOGFONTW *, const TEXTMETRICW *, DWORD, LPARAM found) -> int {
            *reinterpret_cast<bool *>(found) = true;
            return 0;
        },
        reinterpret_cast<LPARAM>(&installed), 0);
    ReleaseDC(nullptr, screen);
    if (!installed)
        return nullptr;
    wanted.lfHeight = -MulDiv(form::kFontPoints, kDesignDotsPerInch, 72);
    wanted.lfWeight = FW_NORMAL;
    return UniqueFont(checked(CreateFontIndirectW(&wanted), "CreateFontIndirectW"));
}

// Sizes a label to its text: one line takes the text's width; a wrapping
// label wraps within its current width, then takes the width of its widest
// line and the height of all its lines.
void fitLabelToText(HWND label, HFONT font, bool wraps)
{
    const std::wstring text = windowText(label);
    const RECT current = rectOnParent(label);
    const HDC dc = GetDC(label);
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    RECT lines{0, 0, wraps ? current.right - current.left : 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &lines,
              DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | (wraps ? DT_WORDBREAK : 0));
    SelectObject(dc, previous);
    ReleaseDC(label, dc);
    SetWindowPos(label, nullptr, 0, 0, lines.right, std::max<LONG>(lines.bottom, metrics.tmHeight),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void setTabStop(HWND control, bool stop)
{
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    SetWindowLongPtrW(control, GWL_STYLE, stop ? style | WS_TABSTOP : style & ~LONG_PTR{WS_TABSTOP});
}

HWND firstTabStopOf(HWND sheet)
{
    for (HWND child = GetWindow(sheet, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if ((GetWindowLongPtrW(child, GWL_STYLE) & WS_TABSTOP) && IsWindowVisible(child) && IsWindowEnabled(child))
            return child;
    }
    return nullptr;
}

// A sheet of the page control is a child dialog, so that the dialog keys
// walk into it and its background is the tab's. It passes its controls'
// notifications on to the window. The system calls this, so nothing is
// thrown through it: a failure is shown in the error box here.
INT_PTR CALLBACK sheetProcedure(HWND sheet, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(sheet, DWLP_USER, lParam);  // the window's boxes
        return FALSE;
    }
    if (message != WM_COMMAND && message != WM_NOTIFY)
        return FALSE;
    try {
        SendMessageW(GetParent(sheet), message, wParam, lParam);
    } catch (...) {
        if (const auto *boxes = reinterpret_cast<const Boxes *>(GetWindowLongPtrW(sheet, DWLP_USER)))
            boxes->showCurrentFailure();
    }
    return TRUE;
}

HWND createSheet(HWND window, int id, const RECT &area, const Boxes &boxes)
{
    EmptyDialog sheet{};
    sheet.header.style = lookOf(Kind::TabSheet).style;
    const HWND handle = checked(CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &sheet.header, window,
                                                           sheetProcedure, reinterpret_cast<LPARAM>(&boxes)),
                                "CreateDialogIndirectParamW");
    SetWindowLongPtrW(handle, GWLP_ID, id);
    SetWindowPos(handle, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // With visual styles on, the sheet takes the tab's own background.
    using EnableTexture = HRESULT(WINAPI *)(HWND, DWORD);
    constexpr DWORD kEnableTabTexture = 0x6;
    if (const HMODULE themes = GetModuleHandleW(L"uxtheme.dll")) {
        if (const auto enable = reinterpret_cast<EnableTexture>(
                reinterpret_cast<void *>(GetProcAddress(themes, "EnableThemeDialogTexture"))))
            enable(handle, kEnableTabTexture);
    }
    return handle;
}

} // namespace

TForm1::TForm1(HINSTANCE instance, HWND owner, Boxes boxes, RandomSource &random)
    : boxes_(std::move(boxes)), handlers_(*this, random), ownFont_(formFont()),
      font_(ownFont_ ? ownFont_.get() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)))
{
    createWindow(instance, owner);
    createMenu();
    createControls(instance);

    std::vector<ACCEL> keys;
    for (const auto &item : form::kMenuItems) {
        if (!item.shortcut.empty())
            keys.push_back({FVIRTKEY, functionKeyOf(item.shortcut), static_cast<WORD>(control_id::of(item.command))});
    }
    accelerators_.reset(
        checked(CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size())), "CreateAcceleratorTableW"));
    focusBeforeDeactivation_ = control(Name::PageControl1);
    handlers_.FormCreate();
}

void TForm1::createWindow(HINSTANCE instance, HWND owner)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedureOf<TForm1>;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWindowClass;
    checked(RegisterClassExW(&windowClass), "RegisterClassExW");

    const form::Rect &place = form::kStoredPlace;
    RECT frame{0, 0, place.width, place.height};
    AdjustWindowRectEx(&frame, kWindowStyle, TRUE, kWindowExStyle);
    checked(CreateWindowExW(kWindowExStyle, kWindowClass, widen(form::kCaption).c_str(), kWindowStyle, place.left,
                            place.top, frame.right - frame.left, frame.bottom - frame.top, owner, nullptr, instance,
                            this),
            "CreateWindowExW");
}

void TForm1::createMenu()
{
    UniqueMenu file(checked(CreatePopupMenu(), "CreatePopupMenu"));
    for (const auto &item : form::kMenuItems) {
        if (item.command == form::Command::None) {
            checked(AppendMenuW(file.get(), MF_SEPARATOR, 0, nullptr), "AppendMenuW");
            continue;
        }
        std::wstring text = widen(item.text);
        if (!item.shortcut.empty())
            text += L'\t' + widen(item.shortcut);
        checked(AppendMenuW(file.get(), MF_STRING, static_cast<UINT_PTR>(control_id::of(item.command)), text.c_str()),
                "AppendMenuW");
    }
    UniqueMenu bar(checked(CreateMenu(), "CreateMenu"));
    checked(AppendMenuW(bar.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(file.get()), widen(form::kMenuText).c_str()),
            "AppendMenuW");
    file.release();  // the bar's now
    checked(SetMenu(handle(), bar.get()), "SetMenu");
    bar.release();  // the window's now
}

void TForm1::createControls(HINSTANCE instance)
{
    const form::Control &pages = form::control(Name::PageControl1);
    const ControlLook pageLook = lookOf(Kind::PageControl);
    const HWND pageControl = checked(
        CreateWindowExW(pageLook.exStyle, pageLook.windowClass, L"", WS_CHILD | WS_VISIBLE | pageLook.style,
                        pages.rect.left, pages.rect.top, pages.rect.width, pages.rect.height, handle(),
                        menuId(control_id::of(Name::PageControl1)), instance, nullptr),
        "CreateWindowExW");
    controls_[static_cast<std::size_t>(Name::PageControl1)] = pageControl;
    SendMessageW(pageControl, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    for (std::size_t i = 0; i < kSheets.size(); ++i) {
        std::wstring caption = widen(form::control(kSheets[i]).text);
        TCITEMW tab{};
        tab.mask = TCIF_TEXT;
        tab.pszText = caption.data();
        TabCtrl_InsertItem(pageControl, static_cast<int>(i), &tab);
    }
    RECT sheetArea{0, 0, pages.rect.width, pages.rect.height};
    TabCtrl_AdjustRect(pageControl, FALSE, &sheetArea);
    OffsetRect(&sheetArea, pages.rect.left, pages.rect.top);
    for (const Name sheet : kSheets) {
        const HWND created = createSheet(handle(), control_id::of(sheet), sheetArea, boxes_);
        SetWindowTextW(created, widen(form::control(sheet).text).c_str());  // a screen reader's name for the page
        controls_[static_cast<std::size_t>(sheet)] = created;
    }
    // The sheets lie over the tab strip's page area; the strip stays the
    // first tab stop of the round that Tab walks.
    SetWindowPos(pageControl, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    Kind previous = Kind::TabSheet;
    for (const form::Control &c : form::kControls) {
        if (c.kind == Kind::PageControl || c.kind == Kind::TabSheet)
            continue;
        const ControlLook look = lookOf(c.kind);
        const DWORD style = WS_CHILD | WS_VISIBLE | look.style | (c.enabled ? 0 : WS_DISABLED)
            | (startsGroup(previous, c.kind) ? WS_GROUP : 0);
        previous = c.kind;
        const POINT origin = originOfParent(c.name);
        const HWND created = checked(
            CreateWindowExW(look.exStyle, look.windowClass, widen(c.text).c_str(), style, origin.x + c.rect.left,
                            origin.y + c.rect.top, c.rect.width, c.rect.height, control(sheetOf(c.name)),
                            menuId(control_id::of(c.name)), instance, nullptr),
            "CreateWindowExW");
        controls_[static_cast<std::size_t>(c.name)] = created;
        SendMessageW(created, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        switch (c.kind) {
        case Kind::Label:
        case Kind::WrappingLabel:
            fitLabelToText(created, font_, c.kind == Kind::WrappingLabel);
            break;
        case Kind::Edit:
            SendMessageW(created, EM_SETLIMITTEXT, 0, 0);  // no limit
            break;
        case Kind::ListBox:
            SendMessageW(created, LB_SETITEMHEIGHT, 0, form::kLineHeight);
            break;
        case Kind::RadioButton:
            if (c.checked) {
                SendMessageW(created, BM_SETCHECK, BST_CHECKED, 0);
                setTabStop(created, true);
            }
            break;
        default:
            break;
        }
    }

    TabCtrl_SetCurSel(pageControl, static_cast<int>(form::kSelectedSheetAtStart));
    showSelectedSheet();
}

LRESULT TForm1::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        onCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_NOTIFY:
        if (const auto *notice = reinterpret_cast<const NMHDR *>(lParam);
            notice->hwndFrom == control(Name::PageControl1) && notice->code == TCN_SELCHANGE) {
            showSelectedSheet();
            run([this] { handlers_.PageControl1Change(); });
        }
        return 0;
    case WM_ACTIVATE:
        onActivate(LOWORD(wParam) != WA_INACTIVE);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(handle(), message, wParam, lParam);
    }
}

void TForm1::onCommand(int id, int code)
{
    if (const auto command = control_id::commandOf(id)) {
        switch (*command) {
        case form::Command::N2:
            run([this] { handlers_.N2Click(); });
            break;
        case form::Command::N4:
            run([this] { handlers_.N4Click(); });
            break;
        case form::Command::None:
            break;
        }
        return;
    }
    const auto name = control_id::nameOf(id);
    if (!name || code != BN_CLICKED)
        return;
    if (*name == Name::Button1)
        run([this] { handlers_.Button1Click(); });
    else if (form::levelIndexOf(*name))
        levelButtonClicked();
}

// A window keeps its focused control while another window is active.
void TForm1::onActivate(bool active)
{
    if (!active) {
        const HWND focused = GetFocus();
        if (focused && IsChild(handle(), focused))
            focusBeforeDeactivation_ = focused;
        return;
    }
    const HWND last = focusBeforeDeactivation_;
    SetFocus(last && IsWindow(last) && IsWindowVisible(last) && IsWindowEnabled(last) ? last
                                                                                     : control(Name::PageControl1));
}

// Whichever level button is checked now is the group's only tab stop, and
// its level is the chosen one; the rules pass over the level already chosen,
// so a click on the checked button changes nothing.
void TForm1::levelButtonClicked()
{
    std::optional<std::size_t> checkedLevel;
    for (std::size_t level = 0; level < form::kLevelButtons.size(); ++level) {
        const HWND button = control(form::kLevelButtons[level]);
        const bool isChecked = SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
        setTabStop(button, isChecked);
        if (isChecked)
            checkedLevel = level;
    }
    if (checkedLevel)
        run([this, level = *checkedLevel] { handlers_.RadioButtonClick(level); });
}

void TForm1::showSelectedSheet()
{
    const HWND pageControl = control(Name::PageControl1);
    const auto selected = static_cast<std::size_t>(TabCtrl_GetCurSel(pageControl));
    ShowWindow(control(kSheets[selected]), SW_SHOW);
    for (std::size_t i = 0; i < kSheets.size(); ++i) {
        if (i == selected)
            continue;
        const HWND sheet = control(kSheets[i]);
        const HWND focused = GetFocus();
        if (focused && IsChild(sheet, focused))
            SetFocus(pageControl);
        ShowWindow(sheet, SW_HIDE);
    }
}

// Ctrl+Tab and Ctrl+Shift+Tab select the next or previous sheet, round, and
// put the focus on its first control, an entry box with its text selected.
void TForm1::switchSheetByKeyboard(int step)
{
    const HWND pageControl = control(Name::PageControl1);
    const auto count = static_cast<int>(kSheets.size());
    const int next = (TabCtrl_GetCurSel(pageControl) + step + count) % count;
    TabCtrl_SetCurSel(pageControl, next);
    showSelectedSheet();
    if (const HWND first = firstTabStopOf(control(kSheets[static_cast<std::size_t>(next)]))) {
        if (SendMessageW(first, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
            SendMessageW(first, EM_SETSEL, 0, -1);
        SetFocus(first);
    }
    run([this] { handlers_.PageControl1Change(); });
}

// Enter presses the push button that has the focus, however the focus came
// to it. The dialog manager presses only the default button, and a button
// becomes the default only when the Tab key brings the focus to it: not when
// it is clicked, nor when a box gives the focus back to it.
bool TForm1::pressFocusedPushButton()
{
    const HWND focused = GetFocus();
    if (!focused || !IsChild(handle(), focused)
        || !(SendMessageW(focused, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
        return false;
    SendMessageW(GetParent(focused), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(focused), BN_CLICKED),
                 reinterpret_cast<LPARAM>(focused));
    return true;
}

bool TForm1::translate(MSG &message)
{
    const HWND window = handle();
    if (!window || (message.hwnd != window && !IsChild(window, message.hwnd)))
        return false;
    if (TranslateAcceleratorW(window, accelerators_.get(), &message))
        return true;
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && GetKeyState(VK_CONTROL) < 0) {
        switchSheetByKeyboard(GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
        return true;
    }
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && pressFocusedPushButton())
        return true;
    return IsDialogMessageW(window, &message);
}

// Each call into the rules is where a failure stops: it is shown in the
// error box, what the handler did before it stays done, and play goes on.
template <typename Handler>
void TForm1::run(Handler handler)
{
    try {
        handler();
    } catch (...) {
        boxes_.showCurrentFailure();
    }
}

void TForm1::clearHistory()
{
    SendMessageW(control(Name::ListBox1), LB_RESETCONTENT, 0, 0);
}

void TForm1::addHistoryLine(const std::string &line)
{
    const std::wstring text = widen(line);
    SendMessageW(control(Name::ListBox1), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void TForm1::showMessage(const std::string &text)
{
    boxes_.showMessage(handle(), widen(text));
}

int TForm1::activeTabIndex() const
{
    return TabCtrl_GetCurSel(control(Name::PageControl1));
}

std::string TForm1::entryText() const
{
    return narrow(windowText(control(Name::Edit1)));
}

void TForm1::setHint(const std::string &text, int left)
{
    showInLabel(Name::Label2, text, left);
}

void TForm1::setAnswer(const std::string &text, std::optional<int> left)
{
    showInLabel(Name::Label3, text, left);
}

void TForm1::setRangeText(const std::string &text, int left)
{
    showInLabel(Name::Label5, text, left);
}

void TForm1::enableGuessButton()
{
    EnableWindow(control(Name::Button1), TRUE);
}

void TForm1::closeWindow()
{
    SendMessageW(handle(), WM_CLOSE, 0, 0);
}

// A label takes its new text's size, then, where given, its new left edge
// (relative to its group box). What it covered before is painted again.
void TForm1::showInLabel(Name name, const std::string &text, std::optional<int> left)
{
    const HWND label = control(name);
    RECT before = rectOnParent(label);
    SetWindowTextW(label, widen(text).c_str());
    fitLabelToText(label, font_, form::control(name).kind == Kind::WrappingLabel);
    if (left) {
        const RECT now = rectOnParent(label);
        SetWindowPos(label, nullptr, originOfParent(name).x + *left, now.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const RECT after = rectOnParent(label);
    UnionRect(&before, &before, &after);
    RedrawWindow(GetParent(label), &before, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}
