// SPDX-License-Identifier: MIT
// The web port's order of window updates around its boxes, with the page's
// DOM calls replaced by a log.
#include "page_dom.h"
#include "web_form.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> calls;
std::string entry = "123";
int activeTab = 1;

char *copied(const std::string &text)
{
    auto *copy = static_cast<char *>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

class WebFormTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    WebForm form;
};

TEST_F(WebFormTest, updatesAreMadeAtOnceWhileNoBoxIsOpen)
{
    form.clearHistory();
    form.addHistoryLine("1) 132 - Б:1 и К:2");
    form.setHint("Подсказка:", 70);
    form.setAnswer("ответ", std::nullopt);
    form.setAnswer("ответ", 26);
    form.setRangeText("от 10 до 99", 98);
    form.enableGuessButton();
    EXPECT_EQ(calls, (std::vector<std::string>{"clear", "line 1) 132 - Б:1 и К:2", "hint Подсказка: 70",
                                               "answer ответ", "answer ответ 26", "range от 10 до 99 98",
                                               "enable"}));
}

TEST_F(WebFormTest, updatesWaitForTheOpenBoxAndFollowInOrder)
{
    form.showMessage("Новая игра началась!");
    form.enableGuessButton();
    form.addHistoryLine("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"box Новая игра началась!"}));
    form.boxClosed();
    EXPECT_EQ(calls, (std::vector<std::string>{"box Новая игра началась!", "enable", "line x"}));
}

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
void page_clear_history() { calls.emplace_back("clear"); }
void page_add_history_line(const char *line) { calls.push_back(std::string("line ") + line); }
void page_show_box(const char *text, int isError) { calls.push_back((isError ? "error " : "box ") + std::string(text)); }
int page_active_tab_index() { return activeTab; }
char *page_entry_text() { return copied(entry); }
void page_set_hint(const char *text, int left) { calls.push_back("hint " + std::string(text) + ' ' + std::to_string(left)); }
void page_set_answer(const char *text, int left, int hasLeft)
{
    calls.push_back("answer " + std::string(text) + (hasLeft ? ' ' + std::to_string(left) : std::string()));
}
void page_set_range_text(const char *text, int left) { calls.push_back("range " + std::string(text) + ' ' + std::to_string(left)); }
void page_enable_guess_button() { calls.emplace_back("enable"); }
void page_close_window() { calls.emplace_back("close"); }
char16_t *page_file_path() { return nullptr; }
char16_t *page_lower_case(const char16_t *, int) { return nullptr; }
void page_set_title(const char16_t *, int) {}
}
