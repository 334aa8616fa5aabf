// SPDX-License-Identifier: MIT
// The web port's order of window updates around its boxes, with the page's
// DOM calls replaced by a log.
#include "expected_texts.h"
#include "page_dom.h"
#include "web_form.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The log that every page_* function below appends to; SetUp empties it, and the tests compare it
// whole, so its order is the order in which the form reached the page.
std::vector<std::string> calls;
// What page_entry_text answers for Edit1; SetUp does not reset it or activeTab, so a value set by
// one test lasts into the tests after it.
std::string entry = "123";
int activeTab = 1;
const std::string kLine = expected::historyLine(1, "132", 1, 2);

// Returns a malloc'd C string, which is how page_entry_text hands text out; size() + 1 bytes so
// that the terminating '\0' is copied as well.
char *copied(const std::string &text)
{
    auto *copy = static_cast<char *>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

class WebFormTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so every test gets a fresh WebForm and an empty
    // log.
    void SetUp() override { calls.clear(); }
    WebForm form;
};

// With no box open, each call reaches the page at once. The left number is logged only when one is
// given: setAnswer("ответ", nullopt) logs "label Label3 ответ", and setAnswer("ответ", 26) logs
// "label Label3 ответ 26".
TEST_F(WebFormTest, updatesAreMadeAtOnceWhileNoBoxIsOpen)
{
    form.clearHistory();
    form.addHistoryLine(kLine);
    form.setHint("Подсказка:", 70);
    form.setAnswer("ответ", std::nullopt);
    form.setAnswer("ответ", 26);
    form.setRangeText("от 10 до 99", 98);
    form.enableGuessButton();
    EXPECT_EQ(calls, (std::vector<std::string>{"clear ListBox1", "line ListBox1 " + kLine,
                                               "label Label2 Подсказка: 70", "label Label3 ответ",
                                               "label Label3 ответ 26", "label Label5 от 10 до 99 98",
                                               "enable Button1"}));
}

// Once the box is shown, the following calls are held back; boxClosed then lets them through in
// the order they were made.
TEST_F(WebFormTest, updatesWaitForTheOpenBoxAndFollowInOrder)
{
    form.showMessage("Новая игра началась!");
    form.enableGuessButton();
    form.addHistoryLine("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"box Новая игра началась!"}));
    form.boxClosed();
    EXPECT_EQ(calls, (std::vector<std::string>{"box Новая игра началась!", "enable Button1", "line ListBox1 x"}));
}

// Each boxClosed releases the held calls only up to the next box. The first close shows the error
// box and holds back the close. The second close lets the close through, leaving 3 entries in the
// log.
TEST_F(WebFormTest, aWaitingBoxHoldsBackWhatComesAfterIt)
{
    form.showMessage("first");
    form.showError("'abc' is not a valid integer value.");
    form.closeWindow();
    form.boxClosed();
    EXPECT_EQ(calls, (std::vector<std::string>{"box first", "error 'abc' is not a valid integer value."}));
    form.boxClosed();
    EXPECT_EQ(calls.back(), "close");
    form.boxClosed();  // a close with nothing waiting changes nothing
    EXPECT_EQ(calls.size(), 3u);
}

// Reading the entry and the active tab skips the queue: the answers come from the page even while
// a box is open.
TEST_F(WebFormTest, questionsAreAnsweredEvenWhileABoxIsOpen)
{
    form.showMessage("box");
    entry = "zulbak";
    activeTab = 0;
    EXPECT_EQ(form.entryText(), "zulbak");
    EXPECT_EQ(form.activeTabIndex(), 0);
}

} // namespace

// The page's DOM calls, logged.
extern "C" {
void page_clear_list(const char *id) { calls.push_back(std::string("clear ") + id); }
void page_add_list_line(const char *id, const char *line) { calls.push_back(std::string("line ") + id + ' ' + line); }
// isError picks the prefix, so an error box and a message box can be told apart in the log.
void page_show_box(const char *text, int isError) { calls.push_back((isError ? "error " : "box ") + std::string(text)); }
int page_active_tab_index() { return activeTab; }
// Any id other than Edit1 gets "wrong control", so asking the wrong control shows up in the
// compared text.
char *page_entry_text(const char *id) { return copied(std::string(id) == "Edit1" ? entry : "wrong control"); }
void page_show_in_label(const char *id, const char *text, int left, int hasLeft)
{
    // hasLeft == 0 leaves the number out altogether, and 0 with hasLeft set still prints " 0".
    calls.push_back("label " + std::string(id) + ' ' + text + (hasLeft ? ' ' + std::to_string(left) : std::string()));
}
void page_enable(const char *id) { calls.push_back(std::string("enable ") + id); }
void page_close_window() { calls.emplace_back("close"); }
// These return null or do nothing; no test here looks at them.
char16_t *page_file_path() { return nullptr; }
char16_t *page_lower_case(const char16_t *, int) { return nullptr; }
void page_set_title(const char16_t *, int) {}
}
