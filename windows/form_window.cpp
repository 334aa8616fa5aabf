// SPDX-License-Identifier: MIT
#include "form_window.h"

#include "control_ids.h"
#include "control_look.h"
#include "control_state.h"
#include "empty_dialog.h"
#include "system_failure.h"
#include "text_conversion.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace form_window {
namespace {

using form::Kind;
using form::Name;

constexpr wchar_t kWindowClass[] = L"TForm1";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kWindowExStyle = WS_EX_TOOLWINDOW;
constexpr int kDesignDotsPerInch = 96;

// The controls are made in the table's order, and Tab walks them in the
// order they were made: among the children of one parent, the table lists
// them in their tab order.
static_assert([] {
    // This runs at compile time over every pair i < j. Controls without a tab stop, or under
    // different parents, are not compared, so a table that lists two siblings out of tab order
    // fails to build.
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

// The sheet a control lies on.
constexpr Name sheetOf(Name name)
{
    // Walks up the parents until it reaches a TabSheet, and gives Name::None when no sheet lies
    // above. For example, a list inside a group box inside a sheet goes list, box, sheet.
    Name at = form::control(name).parent;
    while (at != Name::None && form::control(at).kind != Kind::TabSheet)
        at = form::control(at).parent;
    return at;
}

// The key of a shortcut as the menu shows it: "F1" to "F24".
constexpr WORD functionKeyOf(std::string_view shortcut)
{
    // Only "F" followed by one or two digits passes: "F2" gives VK_F1 + 1, while "F25", "F0", "Fx"
    // or "Ctrl+F" give 0, meaning no key.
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
// A menu shortcut that the accelerator table could not express stops the build instead of getting
// key 0.
static_assert(std::all_of(form::kMenuItems.begin(), form::kMenuItems.end(),
                          [](const auto &item) { return item.shortcut.empty() || functionKeyOf(item.shortcut) != 0; }),
              "every shortcut of the menu is a key the window knows");

HMENU menuId(int id)
{
    // A child window takes its identifier in the HMENU argument, so the integer is cast through
    // INT_PTR to a pointer.
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
}

// A sheet of the page control is a child dialog, so that the dialog keys
// walk into it and its background is the tab's. It passes its controls'
// notifications on to the window, whose window procedure shows whatever
// fails in handling them.
INT_PTR CALLBACK sheetProcedure(HWND sheet, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    // FALSE leaves every other message to the dialog manager's default handling. Forwarded
    // messages keep wParam and lParam, so the window sees the control's own identifier and handle.
    if (message != WM_COMMAND && message != WM_NOTIFY)
        return FALSE;
    SendMessageW(GetParent(sheet), message, wParam, lParam);
    return TRUE;
}

HWND createSheet(HWND window, int id, const RECT &area)
{
    // The template is zeroed, so the sheet starts with no controls and no size; SetWindowPos below
    // gives it its place.
    EmptyDialog sheet{};
    sheet.header.style = lookOf(Kind::TabSheet).style;
    const HWND handle = checked(
        CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &sheet.header, window, sheetProcedure, 0),
        "CreateDialogIndirectParamW");
    // A dialog template's header carries no identifier, so it is set after creation.
    SetWindowLongPtrW(handle, GWLP_ID, id);
    SetWindowPos(handle, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // With visual styles on, the sheet takes the tab's own background.
    using EnableTexture = HRESULT(WINAPI *)(HWND, DWORD);
    constexpr DWORD kEnableTabTexture = 0x6;
    // The theme library is used only if already loaded, and its function is looked up by name;
    // without either, the sheet keeps the plain dialog background.
    if (const HMODULE themes = GetModuleHandleW(L"uxtheme.dll")) {
        if (const auto enable = reinterpret_cast<EnableTexture>(
                reinterpret_cast<void *>(GetProcAddress(themes, "EnableThemeDialogTexture"))))
            enable(handle, kEnableTabTexture);
    }
    return handle;
}

HWND createPageControl(HWND window, HINSTANCE instance, HFONT font, Controls &controls)
{
    const form::Control &pages = form::control(form::kPages);
    const ControlLook look = lookOf(Kind::PageControl);
    const HWND pageControl = checked(
        CreateWindowExW(look.exStyle, look.windowClass, L"", WS_CHILD | WS_VISIBLE | look.style, pages.rect.left,
                        pages.rect.top, pages.rect.width, pages.rect.height, window,
                        menuId(control_id::of(form::kPages)), instance, nullptr),
        "CreateWindowExW");
    controls[static_cast<std::size_t>(form::kPages)] = pageControl;
    SendMessageW(pageControl, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // Tabs are inserted in kSheets order, so tab index i and kSheets[i] name the same sheet, which
    // showSelectedSheet relies on.
    for (std::size_t i = 0; i < form::kSheets.size(); ++i) {
        std::wstring caption = widen(form::control(form::kSheets[i]).text);
        TCITEMW tab{};
        tab.mask = TCIF_TEXT;
        tab.pszText = caption.data();
        TabCtrl_InsertItem(pageControl, static_cast<int>(i), &tab);
    }
    // TabCtrl_AdjustRect with FALSE shrinks the control's whole rectangle to the page area under
    // the tabs. The offset then moves it into the window's client coordinates, since the sheets
    // are children of the window, not of the tab control.
    RECT sheetArea{0, 0, pages.rect.width, pages.rect.height};
    TabCtrl_AdjustRect(pageControl, FALSE, &sheetArea);
    OffsetRect(&sheetArea, pages.rect.left, pages.rect.top);
    for (const Name sheet : form::kSheets) {
        const HWND created = createSheet(window, control_id::of(sheet), sheetArea);
        SetWindowTextW(created, widen(form::control(sheet).text).c_str());  // a screen reader's name for the page
        controls[static_cast<std::size_t>(sheet)] = created;
    }
    // The sheets lie over the tab strip's page area; the strip stays the
    // first tab stop of the round that Tab walks.
    SetWindowPos(pageControl, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return pageControl;
}

} // namespace

UniqueFont formFont()
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, widen(form::kFontFamily).c_str(), LF_FACESIZE);
    // The callback runs once per matching face; its first call sets installed and returns 0 to
    // stop. So installed stays false only when no face of that name exists.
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
    // Points become pixels at 96 dots per inch, negative to ask for the character height: 8 points
    // gives -MulDiv(8, 96, 72) = -11.
    wanted.lfHeight = -MulDiv(form::kFontPoints, kDesignDotsPerInch, 72);
    wanted.lfWeight = FW_NORMAL;
    return UniqueFont(checked(CreateFontIndirectW(&wanted), "CreateFontIndirectW"));
}

HWND createWindow(HINSTANCE instance, HWND owner, WNDPROC procedure, void *creator)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWindowClass;
    checked(RegisterClassExW(&windowClass), "RegisterClassExW");

    const form::Rect &place = form::kStoredPlace;
    // The stored size is the client area. AdjustWindowRectEx, with TRUE for the menu bar, grows it
    // to the outer frame that CreateWindowExW expects.
    RECT frame{0, 0, place.width, place.height};
    AdjustWindowRectEx(&frame, kWindowStyle, TRUE, kWindowExStyle);
    return checked(CreateWindowExW(kWindowExStyle, kWindowClass, widen(form::kCaption).c_str(), kWindowStyle,
                                   place.left, place.top, frame.right - frame.left, frame.bottom - frame.top, owner,
                                   nullptr, instance, creator),
                   "CreateWindowExW");
}

void createMenu(HWND window)
{
    // UniqueMenu holds each menu until ownership passes on, so a call that throws before then
    // destroys the menus instead of leaking them.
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
    checked(SetMenu(window, bar.get()), "SetMenu");
    bar.release();  // the window's now
}

UniqueAccelerators createAccelerators()
{
    // Only items with a shortcut get an entry, each sending its menu item's command identifier, so
    // the key and the click take one path.
    std::vector<ACCEL> keys;
    for (const auto &item : form::kMenuItems) {
        if (!item.shortcut.empty())
            keys.push_back({FVIRTKEY, functionKeyOf(item.shortcut), static_cast<WORD>(control_id::of(item.command))});
    }
    return UniqueAccelerators(
        checked(CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size())), "CreateAcceleratorTableW"));
}

Controls createControls(HWND window, HINSTANCE instance, HFONT font)
{
    // The page control and sheets are made first, because every other control is created as a
    // child of its sheet's handle taken from controls.
    Controls controls{};
    const HWND pageControl = createPageControl(window, instance, font, controls);
    // Starting from TabSheet, the first real control is judged as following a sheet; startsGroup
    // gets the previous and current kinds to decide on WS_GROUP.
    Kind previous = Kind::TabSheet;
    for (const form::Control &c : form::kControls) {
        if (c.kind == Kind::PageControl || c.kind == Kind::TabSheet)
            continue;
        const ControlLook look = lookOf(c.kind);
        const DWORD style = WS_CHILD | WS_VISIBLE | look.style | (c.enabled ? 0 : WS_DISABLED)
            | (startsGroup(previous, c.kind) ? WS_GROUP : 0);
        previous = c.kind;
        // Controls in a group box are siblings on the sheet, so their rectangle, stored relative
        // to the box, is shifted by the box's place.
        const POINT origin = originOfParent(c.name);
        const HWND created = checked(
            CreateWindowExW(look.exStyle, look.windowClass, widen(c.text).c_str(), style, origin.x + c.rect.left,
                            origin.y + c.rect.top, c.rect.width, c.rect.height,
                            controls[static_cast<std::size_t>(sheetOf(c.name))], menuId(control_id::of(c.name)),
                            instance, nullptr),
            "CreateWindowExW");
        controls[static_cast<std::size_t>(c.name)] = created;
        SendMessageW(created, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        switch (c.kind) {
        case Kind::Label:
        case Kind::WrappingLabel:
            fitLabelToText(created, font, c.kind == Kind::WrappingLabel);
            break;
        case Kind::Edit:
            SendMessageW(created, EM_SETLIMITTEXT, 0, 0);  // no limit
            break;
        case Kind::ListBox:
            // With index 0 this sets the height of every item in a list box that is not
            // owner-drawn.
            SendMessageW(created, LB_SETITEMHEIGHT, 0, form::kLineHeight);
            break;
        case Kind::RadioButton:
            if (c.checked) {
                SendMessageW(created, BM_SETCHECK, BST_CHECKED, 0);
                // The checked radio button is made a tab stop, so Tab lands on the chosen level,
                // as levelButtonClicked keeps it later.
                setTabStop(created, true);
            }
            break;
        default:
            break;
        }
    }
    // TabCtrl_SetCurSel sends no TCN_SELCHANGE, so the caller must show the matching sheet itself.
    TabCtrl_SetCurSel(pageControl, static_cast<int>(form::kSelectedSheetAtStart));
    return controls;
}

} // namespace form_window
