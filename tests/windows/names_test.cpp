// SPDX-License-Identifier: MIT
// The names a Windows screen reader gives the window's controls, found by the
// rules Windows' accessibility layer names them by. Wine's accessibility
// layer answers no query, so the rules are applied here to what it does
// show: the window's children in z-order, their classes, styles and texts.
#include "automation.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

extern std::wstring gameExecutable;

namespace {

using enum form::Name;

// The children of a window, in z-order: the order Windows looks for a label in.
std::vector<HWND> zOrderOf(HWND parent)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

LONG_PTR styleOf(HWND window)
{
    return GetWindowLongPtrW(window, GWL_STYLE);
}

// A control that names the next one: a text label, or a group box by its caption.
bool isLabel(HWND window)
{
    const std::wstring kind = windowClassOf(window);
    if (kind == L"Static") {
        const auto type = styleOf(window) & SS_TYPEMASK;
        return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE
            || type == SS_LEFTNOWORDWRAP;
    }
    return kind == L"Button" && (styleOf(window) & BS_TYPEMASK) == BS_GROUPBOX;
}

// The label a control without a text of its own is named by: the nearest
// label before it in z-order, among the children of its parent.
HWND labelBefore(HWND control)
{
    const std::vector<HWND> siblings = zOrderOf(GetParent(control));
    HWND label = nullptr;
    for (HWND sibling : siblings) {
        if (sibling == control)
            return label;
        if (isLabel(sibling))
            label = sibling;
    }
    return nullptr;
}

// The first control of the group a radio button belongs to: the one with
// WS_GROUP at or before it in z-order.
HWND groupStartOf(HWND button)
{
    HWND start = nullptr;
    for (HWND sibling : zOrderOf(GetParent(button))) {
        if (styleOf(sibling) & WS_GROUP)
            start = sibling;
        if (sibling == button)
            return start;
    }
    return nullptr;
}

// The text of a tab of a tab control in another process: the item is read
// into memory of that process, as the message asks.
std::wstring tabTextOf(HWND tabs, int index)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(tabs, &processId);
    const HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (!process)
        return L"(the game's memory cannot be opened)";
    constexpr int kLength = 256;
    auto *remote = static_cast<char *>(
        VirtualAllocEx(process, nullptr, sizeof(TCITEMW) + kLength * sizeof(wchar_t), MEM_COMMIT, PAGE_READWRITE));
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = reinterpret_cast<wchar_t *>(remote + sizeof(TCITEMW));
    item.cchTextMax = kLength;
    std::wstring text(kLength, L'\0');
    WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
    if (SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(remote)))
        ReadProcessMemory(process, item.pszText, text.data(), kLength * sizeof(wchar_t), nullptr);
    else
        text = L"(no tab " + std::to_wstring(index) + L")";
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    text.resize(text.find(L'\0') == std::wstring::npos ? text.size() : text.find(L'\0'));
    return text;
}

class NamesTest : public testing::Test {
protected:
    GameProcess game{gameExecutable};
};

// An entry box and a list box have no text of their own to be named by: the
// label before them names them. So does the radio buttons' group.
TEST_F(NamesTest, EachControlWithoutATextOfItsOwnHasItsLabelJustBeforeIt)
{
    const struct {
        form::Name control;
        form::Name label;
        const wchar_t *name;
    } named[] = {
        {Edit1, Label1, L"Введите вопрос-число:"},
        {ListBox1, GroupBox1, L"Заданые вопросы: "},
        {RadioButton1, Label4, L"Выберите уровень сложность:"},
    };
    for (const auto &n : named) {
        const std::string_view control = form::control(n.control).id;
        const HWND label = labelBefore(game.control(n.control));
        ASSERT_NE(label, nullptr) << control;
        EXPECT_EQ(label, game.control(n.label)) << control;
        EXPECT_EQ(GetParent(label), GetParent(game.control(n.control))) << control;
        EXPECT_EQ(windowTextOf(label), n.name) << control;
    }

    // The six level buttons are one group, and the label before its first
    // button names the group.
    for (const form::Name button : form::kLevelButtons)
        EXPECT_EQ(groupStartOf(game.control(button)), game.control(RadioButton1)) << form::control(button).id;
    const std::vector<HWND> settings = zOrderOf(GetParent(game.control(RadioButton1)));
    const auto after = std::find(settings.begin(), settings.end(), game.control(RadioButton6)) + 1;
    ASSERT_NE(after, settings.end());
    EXPECT_TRUE(styleOf(*after) & WS_GROUP) << "the group does not end after the last level";
}

// A button, a radio button and a group box are named by their own text, and a
// page of the tab control by its tab's: the window text is what the player sees.
TEST_F(NamesTest, EveryButtonAndTabIsNamedByItsVisibleText)
{
    const struct {
        form::Name control;
        const wchar_t *text;
    } buttons[] = {
        {Button1, L"Принять"},
        {GroupBox1, L"Заданые вопросы: "},
        {GroupBox2, L"Ответ: "},
        {RadioButton1, L"Тренировочный"},
        {RadioButton2, L"Очень легкий"},
        {RadioButton3, L"Легкий"},
        {RadioButton4, L"Средний"},
        {RadioButton5, L"Сложный"},
        {RadioButton6, L"Очень сложный"},
        {GroupBox3, L"Описание: "},
        {TabSheet1, L"Игра"},
        {TabSheet2, L"Настройки"},
    };
    for (const auto &b : buttons)
        EXPECT_EQ(windowTextOf(game.control(b.control)), b.text) << form::control(b.control).id;

    // Every button of the window is in the table: none is left unnamed.
    std::size_t buttonsFound = 0;
    for (HWND sheet : {game.control(TabSheet1), game.control(TabSheet2)}) {
        for (HWND child : zOrderOf(sheet)) {
            if (windowClassOf(child) != L"Button")
                continue;
            ++buttonsFound;
            EXPECT_NE(windowTextOf(child), L"");
        }
    }
    EXPECT_EQ(buttonsFound, static_cast<std::size_t>(std::count_if(std::begin(buttons), std::end(buttons), [&](const auto &b) {
                  return windowClassOf(game.control(b.control)) == L"Button";
              })));

    // The tabs show the pages' names.
    const HWND tabs = game.control(PageControl1);
    ASSERT_EQ(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0), 2);
    EXPECT_EQ(tabTextOf(tabs, 0), windowTextOf(game.control(TabSheet1)));
    EXPECT_EQ(tabTextOf(tabs, 1), windowTextOf(game.control(TabSheet2)));
}

} // namespace
