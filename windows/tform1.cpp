// SPDX-License-Identifier: MIT
#include "tform1.h"

#include "control_ids.h"
#include "control_state.h"
#include "text_conversion.h"

#include <commctrl.h>

namespace {

using form::Name;
using form::kSheets;

HWND firstTabStopOf(HWND sheet)
{
    for (HWND child = GetWindow(sheet, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if ((GetWindowLongPtrW(child, GWL_STYLE) & WS_TABSTOP) && IsWindowVisible(child) && IsWindowEnabled(child))
            return child;
    }
    return nullptr;
}

} // namespace

TForm1::TForm1(HINSTANCE instance, HWND owner, Boxes boxes, RandomSource &random)
    : boxes_(std::move(boxes)), handlers_(*this, random), ownFont_(form_window::formFont()),
      font_(ownFont_ ? ownFont_.get() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)))
{
    form_window::createWindow(instance, owner, windowProcedureOf<TForm1>, this);
    form_window::createMenu(handle());
    controls_ = form_window::createControls(handle(), instance, font_);
    showSelectedSheet();
    accelerators_ = form_window::createAccelerators();
    focusBeforeDeactivation_ = control(form::kPages);
    handlers_.FormCreate();
}

LRESULT TForm1::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        onCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_NOTIFY:
        if (const auto *notice = reinterpret_cast<const NMHDR *>(lParam);
            notice->hwndFrom == control(form::kPages) && notice->code == TCN_SELCHANGE) {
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
        run([this, command = *command] { handlers_.run(command); });
        return;
    }
    const auto name = control_id::nameOf(id);
    if (!name || code != BN_CLICKED)
        return;
    if (form::levelIndexOf(*name))
        levelButtonClicked();
    else
        run([this, name = *name] { handlers_.click(name); });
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
                                                                                     : control(form::kPages));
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
    const HWND pageControl = control(form::kPages);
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
    const HWND pageControl = control(form::kPages);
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
    SendMessageW(control(form::kHistoryList), LB_RESETCONTENT, 0, 0);
}

void TForm1::addHistoryLine(const std::string &line)
{
    const std::wstring text = widen(line);
    SendMessageW(control(form::kHistoryList), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void TForm1::showMessage(const std::string &text)
{
    boxes_.showMessage(handle(), widen(text));
}

int TForm1::activeTabIndex() const
{
    return TabCtrl_GetCurSel(control(form::kPages));
}

std::string TForm1::entryText() const
{
    return narrow(windowText(control(form::kGuessEntry)));
}

void TForm1::enableGuessButton()
{
    EnableWindow(control(form::kGuessButton), TRUE);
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
    fitLabelToText(label, font_, form::control(name).kind == form::Kind::WrappingLabel);
    if (left) {
        const RECT now = rectOnParent(label);
        SetWindowPos(label, nullptr, form_window::originOfParent(name).x + *left, now.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const RECT after = rectOnParent(label);
    UnionRect(&before, &before, &after);
    RedrawWindow(GetParent(label), &before, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}
