// SPDX-License-Identifier: MIT
#include "automation.h"
#include "control_ids.h"
#include "expected_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

std::wstring gameExecutable;  // from the command line

namespace {

using enum form::Name;

const std::wstring kNewGame = L"Новая игра началась!";
const std::wstring kOutOfRange = L"Вы ввели число, которое компьютер не мог загадать по правилам!";

// A text the tests expect, as the window holds it.
std::wstring wide(std::string_view utf8)
{
    std::wstring text(utf8.size(), L'\0');
    text.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                                             text.data(), static_cast<int>(text.size()))));
    return text;
}

const std::wstring kWon = wide(expected::kWon);

std::wstring answer(int same, int placed)
{
    return wide(expected::answer(same, placed));
}

std::wstring historyLine(int attempt, const std::wstring &guess, int placed, int misplaced)
{
    std::string digits;
    for (const wchar_t digit : guess)
        digits += static_cast<char>(digit);
    return wide(expected::historyLine(attempt, digits, placed, misplaced));
}

std::vector<std::wstring> textsOf(const std::vector<SeenBox> &boxes)
{
    std::vector<std::wstring> texts;
    for (const SeenBox &box : boxes)
        texts.push_back(box.text);
    return texts;
}

// A control's rectangle on the sheet that holds it.
RECT rectOnSheet(HWND control)
{
    return clientRectOf(control, GetParent(control));
}

// The message box's measures, in the average width of the 52 Latin letters
// and the line height of the system's message font.
struct BoxUnits {
    int cx;
    int cy;
    int okTextWidth;
};

BoxUnits messageBoxUnits()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    const HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE letters{}, ok{};
    GetTextExtentPoint32W(dc, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &letters);
    GetTextExtentPoint32W(dc, L"OK", 2, &ok);
    TEXTMETRICW text{};
    GetTextMetricsW(dc, &text);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return {letters.cx / 52, text.tmHeight, static_cast<int>(ok.cx)};
}

// The game started afresh for each test, as a player finds it.
class WindowTest : public testing::Test {
protected:
    GameProcess game{gameExecutable};

    std::vector<SeenBox> guess(const std::wstring &entry)
    {
        game.setText(Edit1, entry);
        return game.click(Button1);
    }
    std::wstring secret() { return guess(L"zulbak").at(0).text; }
};

TEST_F(WindowTest, OpensAsTheStoredFormWithTheSettingsTabInFront)
{
    const HWND main = game.mainWindow();
    EXPECT_EQ(windowTextOf(main), L"Цифрянка");
    EXPECT_TRUE(GetWindowLongPtrW(main, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    EXPECT_EQ(GetWindow(main, GW_OWNER), game.applicationWindow());
    RECT frame{}, client{};
    GetWindowRect(main, &frame);
    GetClientRect(main, &client);
    EXPECT_EQ(frame.left, 322);
    EXPECT_EQ(frame.top, 165);
    EXPECT_EQ(client.right, 458);
    EXPECT_EQ(client.bottom, 289);

    EXPECT_EQ(game.selectedTab(), 1);
    EXPECT_FALSE(game.isEnabled(Button1));
    EXPECT_TRUE(game.isChecked(RadioButton2));
    EXPECT_EQ(game.text(Edit1), L"0");
    EXPECT_EQ(game.text(Label2), L"Введите первый вопрос!");
    EXPECT_EQ(game.text(Label3), answer(0, 0));
    EXPECT_EQ(game.text(Label5), L"от 100 до 999");
    EXPECT_TRUE(game.history().empty());
    EXPECT_EQ(game.focus(), game.control(PageControl1));

    const struct {
        form::Name name;
        const wchar_t *windowClass;
        RECT stored;  // left, top, right, bottom on the sheet
    } controls[] = {
        {Edit1, L"Edit", {48, 40, 48 + 121, 40 + 21}},
        {GroupBox1, L"Button", {224, 4, 224 + 201, 4 + 233}},
        {ListBox1, L"ListBox", {224 + 16, 4 + 26, 224 + 16 + 169, 4 + 26 + 188}},
        {Button1, L"Button", {72, 72, 72 + 75, 72 + 25}},
        {GroupBox2, L"Button", {8, 100, 8 + 209, 100 + 137}},
        {RadioButton1, L"Button", {8, 56, 8 + 113, 56 + 17}},
        {RadioButton6, L"Button", {8, 176, 8 + 113, 176 + 17}},
        {GroupBox3, L"Button", {168, 8, 168 + 257, 8 + 225}},
    };
    for (const auto &c : controls) {
        const HWND control = game.control(c.name);
        const std::string_view name = form::control(c.name).id;
        EXPECT_EQ(windowClassOf(control), c.windowClass) << name;
        const RECT rect = rectOnSheet(control);
        EXPECT_TRUE(EqualRect(&rect, &c.stored)) << name << ": " << rect.left << "," << rect.top << " "
                                                 << rect.right << "," << rect.bottom;
    }
    // Labels keep their stored left edge and top, inside their group box.
    EXPECT_EQ(rectOnSheet(game.control(Label5)).left, 168 + 94);
    EXPECT_EQ(rectOnSheet(game.control(Label2)).top, 100 + 32);
}

TEST_F(WindowTest, TheApplicationWindowStandsForTheProgramOnTheTaskbar)
{
    const HWND application = game.applicationWindow();
    EXPECT_EQ(windowTextOf(application), L"Tsifryanka");
    EXPECT_TRUE(IsWindowVisible(application));
    EXPECT_FALSE(GetWindowLongPtrW(application, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    EXPECT_EQ(GetWindow(application, GW_OWNER), nullptr);
    RECT frame{};
    GetWindowRect(application, &frame);
    EXPECT_EQ(frame.right - frame.left, 0);
    EXPECT_EQ(frame.bottom - frame.top, 0);
}

TEST_F(WindowTest, RoadOfOneGameToAWinAndBeyond)
{
    const auto opening = game.selectTab(0);
    ASSERT_EQ(opening.size(), 1u);
    const SeenBox &box = opening.front();
    EXPECT_EQ(box.windowClass, L"#32770");
    EXPECT_EQ(box.caption, L"Tsifryanka");
    EXPECT_EQ(box.text, kNewGame);
    EXPECT_FALSE(box.hasIcon);
    EXPECT_TRUE(box.okIsAPushButton);
    EXPECT_EQ(box.owner, game.mainWindow());
    EXPECT_FALSE(box.mainWindowEnabled);
    EXPECT_TRUE(game.isEnabled(Button1));

    // Sized to its text by the box's measures, and centred on the screen.
    const BoxUnits u = messageBoxUnits();
    EXPECT_EQ(box.textRect.left, 2 * u.cx);
    EXPECT_EQ(box.textRect.top, u.cy);
    EXPECT_EQ(box.okRect.right - box.okRect.left, std::max(static_cast<int>(std::lround(12.5 * u.cx)), u.okTextWidth + 8));
    EXPECT_NEAR(box.okRect.bottom - box.okRect.top, 1.75 * u.cy, 0.5);
    EXPECT_NEAR(box.okRect.top - box.textRect.bottom, 1.25 * u.cy, 0.5);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    EXPECT_NEAR((box.frame.left + box.frame.right) / 2.0, screenWidth / 2.0, 1.0);
    EXPECT_NEAR((box.frame.top + box.frame.bottom) / 2.0, screenHeight / 2.0, 1.0);

    const std::wstring digits = secret();
    ASSERT_EQ(digits.size(), 3u);
    std::wstring swapped = digits;
    std::swap(swapped[1], swapped[2]);  // the first digit, never 0, stays first

    EXPECT_TRUE(guess(swapped).empty());
    EXPECT_EQ(game.text(Label2), L"Подсказка:");
    EXPECT_EQ(game.text(Label3), answer(3, 1));
    EXPECT_EQ(game.history(), (std::vector<std::wstring>{historyLine(1, swapped, 1, 2)}));

    EXPECT_TRUE(guess(digits).empty());
    EXPECT_EQ(game.text(Label2), kWon);
    EXPECT_EQ(rectOnSheet(game.control(Label2)).left, 8 + 65);
    EXPECT_EQ(game.text(Label3), wide(expected::congratulations(1)));
    EXPECT_EQ(rectOnSheet(game.control(Label3)).left, 8 + 26);
    EXPECT_EQ(game.history().size(), 1u);

    // The game goes on with the same secret.
    guess(swapped);
    EXPECT_EQ(game.history().back(), historyLine(2, swapped, 1, 2));
    EXPECT_EQ(game.text(Edit1), swapped);
}

// A new history line is neither selected nor scrolled into view: about 14
// lines fit, and later ones are reached with the list's scroll bar.
TEST_F(WindowTest, ANewHistoryLineIsNeitherSelectedNorScrolledIntoView)
{
    game.selectTab(0);
    std::wstring swapped = secret();
    std::swap(swapped[1], swapped[2]);  // never the secret
    constexpr std::size_t lines = 16;
    for (std::size_t i = 0; i < lines; ++i)
        guess(swapped);
    ASSERT_EQ(game.history().size(), lines);
    const HWND list = game.control(ListBox1);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 0);
}

TEST_F(WindowTest, RejectedEntriesLeaveTheGameAsItWas)
{
    game.selectTab(0);
    const struct {
        std::wstring entry;
        std::wstring shown;
        bool isError;
    } cases[] = {
        {L"abc", L"'abc' is not a valid integer value.", true},
        {L"", L"'' is not a valid integer value.", true},
        {L"123 ", L"'123 ' is not a valid integer value.", true},
        {L" zulbak", L"' zulbak' is not a valid integer value.", true},
        {L"99", kOutOfRange, false},
        {L"1000", kOutOfRange, false},
        {L"$FFFFFFFF", kOutOfRange, false},
    };
    for (const auto &c : cases) {
        const auto boxes = guess(c.entry);
        ASSERT_EQ(boxes.size(), 1u) << c.shown;
        EXPECT_EQ(boxes[0].text, c.shown);
        EXPECT_EQ(boxes[0].caption, L"Tsifryanka");
        EXPECT_EQ(boxes[0].windowClass, L"#32770");
        EXPECT_EQ(boxes[0].hasIcon, c.isError);
        EXPECT_EQ(boxes[0].owner, c.isError ? game.applicationWindow() : game.mainWindow());
        EXPECT_FALSE(boxes[0].mainWindowEnabled);
        EXPECT_EQ(game.text(Label2), L"Подсказка:");
        EXPECT_EQ(game.text(Edit1), c.entry);
        EXPECT_TRUE(game.history().empty());
    }
    // Play goes on.
    std::wstring swapped = secret();
    std::swap(swapped[1], swapped[2]);  // the first digit, never 0, stays first
    EXPECT_TRUE(guess(swapped).empty());
    EXPECT_EQ(game.history().size(), 1u);
}

// A handler that fails is stopped where it calls the rules: the error box
// shows the failure, the window takes input again when it is closed, and the
// game goes on with the same secret, the same history and the same count of
// attempts, failures not counted.
TEST_F(WindowTest, AFailingHandlerIsShownAndThePlayGoesOnUnchanged)
{
    game.selectTab(0);
    const std::wstring digits = secret();
    std::wstring swapped = digits;
    std::swap(swapped[1], swapped[2]);  // the first digit, never 0, stays first
    EXPECT_TRUE(guess(swapped).empty());
    const std::vector<std::wstring> history = game.history();
    const std::wstring answered = game.text(Label3);

    const auto boxes = guess(L"12a");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"'12a' is not a valid integer value.");
    EXPECT_TRUE(boxes[0].hasIcon);
    EXPECT_FALSE(boxes[0].mainWindowEnabled);
    EXPECT_TRUE(IsWindowEnabled(game.mainWindow()));
    EXPECT_TRUE(game.isEnabled(Button1));
    EXPECT_EQ(game.history(), history);
    EXPECT_EQ(game.text(Label3), answered);

    EXPECT_EQ(secret(), digits);
    EXPECT_TRUE(guess(digits).empty());
    EXPECT_EQ(game.text(Label3), wide(expected::congratulations(1)));
}

// Clicking a level button: the checked one is the group's only tab stop and
// its level the one described; clicking the button already checked changes
// nothing.
TEST_F(WindowTest, OnlyANewlyCheckedLevelButtonChangesTheLevel)
{
    const struct {
        form::Name clicked;
        const wchar_t *range;
        int rangeLeft;
    } clicks[] = {
        {RadioButton2, L"от 100 до 999", 94},  // checked at start
        {RadioButton5, L"от 100000 до 999999", 80},
        {RadioButton5, L"от 100000 до 999999", 80},
        {RadioButton1, L"от 10 до 99", 98},
        {RadioButton1, L"от 10 до 99", 98},
    };
    for (const auto &c : clicks) {
        const std::string_view clicked = form::control(c.clicked).id;
        EXPECT_TRUE(game.click(c.clicked).empty()) << clicked;
        for (const form::Name button : form::kLevelButtons) {
            EXPECT_EQ(game.isChecked(button), button == c.clicked) << clicked;
            EXPECT_EQ(game.isTabStop(button), button == c.clicked) << clicked;
        }
        EXPECT_EQ(game.text(Label5), c.range) << clicked;
        EXPECT_EQ(rectOnSheet(game.control(Label5)).left, 168 + c.rangeLeft) << clicked;
    }
    // The last level chosen is the one played.
    game.selectTab(0);
    EXPECT_EQ(secret().size(), 2u);
}

// Every level button the form lists is bound: each, clicked, shows its
// level's range.
TEST_F(WindowTest, EveryLevelButtonOfTheDescriptionChoosesItsLevel)
{
    for (std::size_t level = 0; level < form::kLevelButtons.size(); ++level) {
        EXPECT_TRUE(game.click(form::kLevelButtons[level]).empty()) << level;
        EXPECT_EQ(game.text(form::kRangeLabel), wide(kLevels[level].rangeText)) << level;
    }
}

// Every command the form's menu lists is bound: it runs from the menu and
// from its shortcut. (Wine gives no other process a window's menu texts;
// the menu's items are made by the loop that also makes the accelerators.)
TEST(Commands, EveryCommandOfTheDescriptionRunsFromTheMenuAndItsShortcut)
{
    // What a command visibly does to a window just opened.
    const auto done = [](GameProcess &game, form::Command command) {
        switch (command) {
        case form::Command::NewGame:
            return game.isEnabled(form::kGuessButton);
        case form::Command::Exit:
            return game.hasEnded();
        case form::Command::None:
            break;
        }
        ADD_FAILURE() << "no check for the command " << static_cast<int>(command);
        return false;
    };
    for (const form::MenuItem &item : form::kMenuItems) {
        if (item.command == form::Command::None)
            continue;
        const int id = control_id::of(item.command);
        {
            GameProcess game(gameExecutable);
            EXPECT_FALSE(done(game, item.command)) << item.id;
            // As the menu posts it when the item is chosen.
            PostMessageW(game.mainWindow(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
            for (int wait = 0; wait < 1000 && !done(game, item.command); ++wait)
                Sleep(10);
            EXPECT_TRUE(done(game, item.command)) << item.id;
        }
        if (item.shortcut.empty())
            continue;
        GameProcess game(gameExecutable);
        const WORD key = static_cast<WORD>(VK_F1 + std::stoi(std::string(item.shortcut.substr(1))) - 1);
        game.pressKeys({key}, [&] { return done(game, item.command); });
        EXPECT_TRUE(done(game, item.command)) << item.id;
    }
}

TEST_F(WindowTest, AChosenLevelAppliesFromTheNextGame)
{
    EXPECT_TRUE(game.click(RadioButton1).empty());
    EXPECT_TRUE(game.isChecked(RadioButton1));
    EXPECT_FALSE(game.isChecked(RadioButton2));
    EXPECT_EQ(game.text(Label5), L"от 10 до 99");
    EXPECT_EQ(rectOnSheet(game.control(Label5)).left, 168 + 98);

    game.click(RadioButton6);
    EXPECT_EQ(game.text(Label5), L"от 1000000 до 9999999");
    EXPECT_EQ(rectOnSheet(game.control(Label5)).left, 168 + 72);
    game.click(RadioButton1);

    EXPECT_EQ(textsOf(game.selectTab(0)), std::vector<std::wstring>{kNewGame});
    const std::wstring digits = secret();
    EXPECT_EQ(digits.size(), 2u);
    EXPECT_EQ(textsOf(guess(L"100")), std::vector<std::wstring>{kOutOfRange});
    EXPECT_TRUE(guess(digits).empty());
    EXPECT_EQ(game.text(Label2), kWon);
}

TEST_F(WindowTest, TheKeyboardAlonePlaysTheWindow)
{
    // F2 on the settings tab: no game yet, only the button enabled.
    EXPECT_TRUE(game.pressKeys({VK_F2}, [&] { return game.isEnabled(Button1); }).empty());
    EXPECT_EQ(game.selectedTab(), 1);

    // Tab from the tab strip reaches the checked level; the arrows walk the
    // levels round, choosing each one.
    game.pressKeys({VK_TAB}, [&] { return game.focus() == game.control(RadioButton2); });
    game.pressKeys({VK_UP}, [&] { return game.isChecked(RadioButton1); });
    EXPECT_EQ(game.text(Label5), L"от 10 до 99");
    game.pressKeys({VK_UP}, [&] { return game.isChecked(RadioButton6); });
    EXPECT_EQ(game.text(Label5), L"от 1000000 до 9999999");
    game.pressKeys({VK_DOWN}, [&] { return game.isChecked(RadioButton1); });

    // Ctrl+Tab: the play tab, a new game, the entry focused with its text selected.
    const auto boxes = game.pressKeys({VK_CONTROL, VK_TAB}, [&] { return game.selectedTab() == 0; });
    EXPECT_EQ(textsOf(boxes), std::vector<std::wstring>{kNewGame});
    EXPECT_EQ(game.focus(), game.control(Edit1));
    DWORD start = 1, end = 0;
    SendMessageW(game.control(Edit1), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 1u);

    // F2 on the play tab starts a new game at once.
    guess(L"10");
    game.pressKeys({VK_F2}, [&] { return game.history().empty(); });

    // Ctrl+Shift+Tab goes back to the checked level.
    game.pressKeys({VK_CONTROL, VK_SHIFT, VK_TAB}, [&] { return game.selectedTab() == 1; });
    EXPECT_EQ(game.focus(), game.control(RadioButton1));
}

// Enter presses "Принять" when it has the focus, however the focus came
// there: here by a click, and back from the box that the click opened.
TEST_F(WindowTest, EnterPressesTheFocusedButtonAfterAClickAndABox)
{
    game.selectTab(0);
    EXPECT_EQ(textsOf(guess(L"5")), std::vector<std::wstring>{kOutOfRange});
    ASSERT_EQ(game.focus(), game.control(Button1));
    game.setText(Edit1, L"123");
    game.pressKeys({VK_RETURN}, [&] { return !game.history().empty(); });
    EXPECT_EQ(game.history().size(), 1u);
}

// A long paste converts or fails with its whole text, and the entry keeps
// it; the error box shows the message with its middle cut out, as the rules
// word it. Wine's edit control slows down past tens of thousands of
// characters (and its window ends on a megabyte sent from another process),
// so the paste here is 20,000 characters; the rules meet longer ones in their
// own tests.
TEST_F(WindowTest, ALongPasteIsJudgedWhole)
{
    game.selectTab(0);
    std::wstring swapped = secret();
    std::swap(swapped[1], swapped[2]);  // the first digit, never 0, stays first
    constexpr std::size_t kLong = 20000;
    EXPECT_TRUE(guess(std::wstring(kLong, L' ') + swapped).empty());  // leading blanks are skipped
    EXPECT_EQ(game.history(), (std::vector<std::wstring>{historyLine(1, swapped, 1, 2)}));

    const std::wstring digits(kLong, L'7');
    const auto boxes = guess(digits);
    ASSERT_EQ(boxes.size(), 1u);
    // The failure's message, before the box adds its full stop.
    const std::wstring message = L"'" + digits + L"' is not a valid integer value";
    constexpr std::size_t kKeptAtEachEnd = 1000;
    EXPECT_EQ(boxes[0].text,
              message.substr(0, kKeptAtEachEnd) + L"\u2026" + message.substr(message.size() - kKeptAtEachEnd) + L".");
    EXPECT_TRUE(boxes[0].hasIcon);
    EXPECT_EQ(game.text(Edit1), digits);
}

TEST(Shell, ARenamedExecutableGoesByItsNewName)
{
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    const std::wstring renamed = std::wstring(folder) + L"CIFRY.GAME.EXE";
    ASSERT_TRUE(CopyFileW(gameExecutable.c_str(), renamed.c_str(), FALSE));
    {
        GameProcess game(renamed);
        EXPECT_EQ(windowTextOf(game.applicationWindow()), L"Cifry");
        EXPECT_EQ(game.selectTab(0).at(0).caption, L"Cifry");
        game.setText(Edit1, L"x");
        EXPECT_EQ(game.click(Button1).at(0).caption, L"Cifry");
    }
    DeleteFileW(renamed.c_str());
}

TEST(Shell, EveryWayOutEndsWithExitCodeZero)
{
    {
        GameProcess game(gameExecutable);
        game.selectTab(0);
        PostMessageW(game.mainWindow(), WM_COMMAND, control_id::of(form::Command::Exit), 0);  // "Выход"
        EXPECT_EQ(game.exitCode(), 0u);
    }
    {
        GameProcess game(gameExecutable);
        PostMessageW(game.mainWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);  // the close box
        EXPECT_EQ(game.exitCode(), 0u);
    }
    {
        GameProcess game(gameExecutable);
        PostMessageW(game.applicationWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);  // the taskbar button's Close
        EXPECT_EQ(game.exitCode(), 0u);
    }
    {
        GameProcess game(gameExecutable);
        game.pressKeys({VK_MENU, VK_F4}, [&] { return game.hasEnded(); });
        EXPECT_EQ(game.exitCode(), 0u);
    }
}

TEST(Shell, StartsMinimisedAsATaskbarButtonOnlyOrMaximised)
{
    {
        GameProcess game(gameExecutable, SW_SHOWMINNOACTIVE);
        EXPECT_FALSE(IsWindowVisible(game.mainWindow()));
        EXPECT_TRUE(IsWindowVisible(game.applicationWindow()));
        EXPECT_TRUE(IsIconic(game.applicationWindow()));
        game.act(game.applicationWindow(), WM_SYSCOMMAND, SC_RESTORE);
        EXPECT_TRUE(IsWindowVisible(game.mainWindow()));
    }
    {
        GameProcess game(gameExecutable, SW_SHOWMAXIMIZED);
        EXPECT_TRUE(IsWindowVisible(game.mainWindow()));
        EXPECT_TRUE(IsZoomed(game.mainWindow()));
    }
}

} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        fprintf(stderr, "usage: window_tests GAME.EXE\n");
        return 2;
    }
    gameExecutable = windowsPath(argv[1]);
    return RUN_ALL_TESTS();
}
