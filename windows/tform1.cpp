// SPDX-License-Identifier: MIT
#include "tform1.h"

#include "application.h"
#include "empty_dialog.h"
#include "form_layout.h"
#include "text_conversion.h"
#include "window_procedure.h"

#include <commctrl.h>

#include <algorithm>

namespace {

constexpr wchar_t kWindowClass[] = L"TForm1";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kWindowExStyle = WS_EX_TOOLWINDOW;
constexpr int kHistoryLineHeight = 13;

HMENU menuId(int id)
{
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
}

const form_layout::Control &layoutOf(int id)
{
    const auto &controls = form_layout::kControls;
    return *std::find_if(controls.begin(), controls.end(), [id](const auto &control) { return control.id == id; });
}

// Where a control's parent puts it on its sheet: a group box's children
// are placed relative to the group box.
POINT originOf(const form_layout::Control &control)
{
    if (control.parent == 0)
        return {0, 0};
    const auto &group = layoutOf(control.parent);
    return {group.left, group.top};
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

// The stored form's "MS Sans Serif" at 8 points where it is installed, else
// the system's dialog font.
HFONT formFont()
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, L"MS Sans Serif", LF_FACESIZE);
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
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    wanted.lfHeight = -11;
    wanted.lfWeight = FW_NORMAL;
    return CreateFontIndirectW(&wanted);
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
// notifications on to the window.
INT_PTR CALLBACK sheetProcedure(HWND sheet, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND || message == WM_NOTIFY) {
        SendMessageW(GetParent(sheet), message, wParam, lParam);
        return TRUE;
    }
    return FALSE;
}

HWND createSheet(HWND window, int id, const RECT &area)
{
    EmptyDialog sheet{};
    sheet.header.style = WS_CHILD | DS_CONTROL;
    const HWND handle =
        CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &sheet.header, window, sheetProcedure, 0);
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

TForm1::TForm1(Application &application, RandomSource &random)
    : application_(application), handlers_(*this, random), checkedLevelButton_(form_layout::kCheckedAtStart)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedureOf<TForm1>;
    windowClass.hInstance = application.instance();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);

    RECT frame{0, 0, form_layout::kClientSize.cx, form_layout::kClientSize.cy};
    AdjustWindowRectEx(&frame, kWindowStyle, TRUE, kWindowExStyle);
    CreateWindowExW(kWindowExStyle, kWindowClass, form_layout::kCaption, kWindowStyle, form_layout::kPosition.x,
                    form_layout::kPosition.y, frame.right - frame.left, frame.bottom - frame.top,
                    application.handle(), nullptr, application.instance(), this);
    font_ = formFont();
    createMenu();
    createControls();
    const ACCEL newGameKey{FVIRTKEY, VK_F2, control_id::N2};
    accelerators_ = CreateAcceleratorTableW(const_cast<ACCEL *>(&newGameKey), 1);
    focusBeforeDeactivation_ = pageControl_;
    handlers_.FormCreate();
}

TForm1::~TForm1()
{
    if (IsWindow(window_))
        DestroyWindow(window_);
    DestroyAcceleratorTable(accelerators_);
    DeleteObject(font_);
}

void TForm1::createMenu()
{
    const HMENU file = CreatePopupMenu();
    for (const auto &item : form_layout::kMenuItems) {
        if (item.id == 0)
            AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
        else
            AppendMenuW(file, MF_STRING, static_cast<UINT_PTR>(item.id), item.text);
    }
    const HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), form_layout::kMenuCaption);
    SetMenu(window_, bar);
}

void TForm1::createControls()
{
    const HINSTANCE instance = application_.instance();
    const RECT &pages = form_layout::kPageControl;
    pageControl_ = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS,
                                   pages.left, pages.top, pages.right - pages.left, pages.bottom - pages.top, window_,
                                   menuId(control_id::PageControl1), instance, nullptr);
    SendMessageW(pageControl_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    for (std::size_t i = 0; i < form_layout::kSheets.size(); ++i) {
        TCITEMW tab{};
        tab.mask = TCIF_TEXT;
        tab.pszText = const_cast<wchar_t *>(form_layout::kSheets[i].caption);
        TabCtrl_InsertItem(pageControl_, static_cast<int>(i), &tab);
    }
    RECT sheetArea{0, 0, pages.right - pages.left, pages.bottom - pages.top};
    TabCtrl_AdjustRect(pageControl_, FALSE, &sheetArea);
    OffsetRect(&sheetArea, pages.left, pages.top);
    for (std::size_t i = 0; i < sheets_.size(); ++i)
        sheets_[i] = createSheet(window_, form_layout::kSheets[i].id, sheetArea);
    // The sheets lie over the tab strip's page area; the strip stays the
    // first tab stop of the round that Tab walks.
    SetWindowPos(pageControl_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    for (const auto &control : form_layout::kControls) {
        const form_layout::KindStyle kind = form_layout::styleOf(control.kind);
        const POINT origin = originOf(control);
        const HWND handle = CreateWindowExW(
            kind.exStyle, kind.windowClass, control.text, WS_CHILD | WS_VISIBLE | kind.style | control.extraStyle,
            origin.x + control.left, origin.y + control.top, control.width, control.height,
            sheets_[static_cast<std::size_t>(control.sheet)], menuId(control.id), instance, nullptr);
        SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        if (control.kind == form_layout::Kind::Label || control.kind == form_layout::Kind::WrappingLabel)
            fitLabelToText(handle, font_, control.kind == form_layout::Kind::WrappingLabel);
    }
    SendMessageW(control(control_id::Edit1), EM_SETLIMITTEXT, 0, 0);  // no limit
    SendMessageW(control(control_id::ListBox1), LB_SETITEMHEIGHT, 0, kHistoryLineHeight);
    const HWND checked = control(form_layout::kCheckedAtStart);
    SendMessageW(checked, BM_SETCHECK, BST_CHECKED, 0);
    setTabStop(checked, true);

    TabCtrl_SetCurSel(pageControl_, form_layout::kInitialSheet);
    showSelectedSheet();
}

HWND TForm1::control(int id) const
{
    const auto &layout = layoutOf(id);
    return GetDlgItem(sheets_[static_cast<std::size_t>(layout.sheet)], id);
}

LRESULT TForm1::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        onCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_NOTIFY:
        if (const auto *notice = reinterpret_cast<const NMHDR *>(lParam);
            notice->hwndFrom == pageControl_ && notice->code == TCN_SELCHANGE) {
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
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void TForm1::onCommand(int id, int code)
{
    switch (id) {
    case control_id::N2:
        run([this] { handlers_.N2Click(); });
        break;
    case control_id::N4:
        run([this] { handlers_.N4Click(); });
        break;
    case control_id::Button1:
        if (code == BN_CLICKED)
            run([this] { handlers_.Button1Click(); });
        break;
    case control_id::RadioButton1:
    case control_id::RadioButton2:
    case control_id::RadioButton3:
    case control_id::RadioButton4:
    case control_id::RadioButton5:
    case control_id::RadioButton6:
        if (code == BN_CLICKED)
            levelButtonClicked(id);
        break;
    default:
        break;
    }
}

// A window keeps its focused control while another window is active.
void TForm1::onActivate(bool active)
{
    if (!active) {
        const HWND focused = GetFocus();
        if (focused && IsChild(window_, focused))
            focusBeforeDeactivation_ = focused;
        return;
    }
    const HWND last = focusBeforeDeactivation_;
    SetFocus(last && IsWindow(last) && IsWindowVisible(last) && IsWindowEnabled(last) ? last : pageControl_);
}

// Only a level button becoming checked applies its level; the one already
// checked, clicked again, changes nothing. The checked one is the group's
// only tab stop.
void TForm1::levelButtonClicked(int id)
{
    const HWND button = control(id);
    if (id == checkedLevelButton_ || SendMessageW(button, BM_GETCHECK, 0, 0) != BST_CHECKED)
        return;
    setTabStop(control(checkedLevelButton_), false);
    setTabStop(button, true);
    checkedLevelButton_ = id;
    run([this, id] { handlers_.RadioButtonClick(static_cast<std::size_t>(id - control_id::RadioButton1)); });
}

void TForm1::showSelectedSheet()
{
    const auto selected = static_cast<std::size_t>(TabCtrl_GetCurSel(pageControl_));
    ShowWindow(sheets_[selected], SW_SHOW);
    for (std::size_t i = 0; i < sheets_.size(); ++i) {
        if (i == selected)
            continue;
        const HWND focused = GetFocus();
        if (focused && IsChild(sheets_[i], focused))
            SetFocus(pageControl_);
        ShowWindow(sheets_[i], SW_HIDE);
    }
}

// Ctrl+Tab and Ctrl+Shift+Tab select the next or previous sheet, round, and
// put the focus on its first control, an entry box with its text selected.
void TForm1::switchSheetByKeyboard(int step)
{
    const auto count = static_cast<int>(sheets_.size());
    const int next = (TabCtrl_GetCurSel(pageControl_) + step + count) % count;
    TabCtrl_SetCurSel(pageControl_, next);
    showSelectedSheet();
    if (const HWND first = firstTabStopOf(sheets_[static_cast<std::size_t>(next)])) {
        if (SendMessageW(first, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
            SendMessageW(first, EM_SETSEL, 0, -1);
        SetFocus(first);
    }
    run([this] { handlers_.PageControl1Change(); });
}

bool TForm1::translate(MSG &message)
{
    if (!IsWindow(window_) || (message.hwnd != window_ && !IsChild(window_, message.hwnd)))
        return false;
    if (TranslateAcceleratorW(window_, accelerators_, &message))
        return true;
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && GetKeyState(VK_CONTROL) < 0) {
        switchSheetByKeyboard(GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
        return true;
    }
    return IsDialogMessageW(window_, &message);
}

// A failure in a handler goes to the error box here, before it could unwind
// through the system's own code; what the handler did before it stays done.
template <typename Handler>
void TForm1::run(Handler handler)
{
    try {
        handler();
    } catch (...) {
        application_.reportCurrentFailure();
    }
}

void TForm1::clearHistory()
{
    SendMessageW(control(control_id::ListBox1), LB_RESETCONTENT, 0, 0);
}

void TForm1::addHistoryLine(const std::string &line)
{
    const std::wstring text = widen(line);
    SendMessageW(control(control_id::ListBox1), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void TForm1::showMessage(const std::string &text)
{
    application_.showMessage(widen(text));
}

int TForm1::activeTabIndex() const
{
    return TabCtrl_GetCurSel(pageControl_);
}

std::string TForm1::entryText() const
{
    return narrow(windowText(control(control_id::Edit1)));
}

void TForm1::setHint(const std::string &text, int left)
{
    showInLabel(control_id::Label2, text, left);
}

void TForm1::setAnswer(const std::string &text, std::optional<int> left)
{
    showInLabel(control_id::Label3, text, left);
}

void TForm1::setRangeText(const std::string &text, int left)
{
    showInLabel(control_id::Label5, text, left);
}

void TForm1::enableGuessButton()
{
    EnableWindow(control(control_id::Button1), TRUE);
}

void TForm1::closeWindow()
{
    SendMessageW(window_, WM_CLOSE, 0, 0);
}

// A label takes its new text's size, then, where given, its new left edge
// (relative to its group box). What it covered before is painted again.
void TForm1::showInLabel(int id, const std::string &text, std::optional<int> left)
{
    const HWND label = control(id);
    const auto &layout = layoutOf(id);
    RECT before = rectOnParent(label);
    SetWindowTextW(label, widen(text).c_str());
    fitLabelToText(label, font_, layout.kind == form_layout::Kind::WrappingLabel);
    if (left) {
        const RECT now = rectOnParent(label);
        SetWindowPos(label, nullptr, originOf(layout).x + *left, now.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const RECT after = rectOnParent(label);
    UnionRect(&before, &before, &after);
    RedrawWindow(GetParent(label), &before, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}
