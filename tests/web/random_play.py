#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Plays the page at random against the model: Hypothesis generates
sequences of the player's actions (rule-based state machine), headless
Chromium takes each one as a player's mouse and keyboard would, the page is
compared with the model after each, and a failing sequence is shrunk to a
short one and printed with its seed. One browser serves the whole run; the
page is loaded afresh for each sequence.

    random_play.py PAGE.html [--seed N] [--sequences N] [--max-actions N] [--seconds N]

With --seconds it plays rounds with fresh seeds until the time is up."""

import argparse
import os
import sys

from hypothesis import strategies as st
from hypothesis.stateful import RuleBasedStateMachine, initialize, precondition, rule
from selenium.webdriver.common.keys import Keys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "random_play"))
import campaign  # noqa: E402
import player_model as m  # noqa: E402
from page_driver import Browser, file_url, problems  # noqa: E402
from player_texts import guesses, resolve, texts  # noqa: E402

TABS = {"Игра": 0, "Настройки": 1}

browser = None
page_url = None

OBSERVE = """
    const text = id => document.getElementById(id).textContent;
    const left = id => getComputedStyle(document.getElementById(id)).left;
    const box = document.getElementById('Box');
    const tab = document.querySelector('[role=tab][aria-selected=true]');
    return {
      tab: tab ? tab.textContent.trim() : '?',
      level: String(Number(document.querySelector('input[name=level]:checked').value) + 1),
      range: text('Label5'), range_left: left('Label5'),
      accept_enabled: document.getElementById('Button1').disabled ? 'no' : 'yes',
      history: Array.from(document.getElementById('ListBox1').options, o => o.text + '\\n').join(''),
      hint: text('Label2'), hint_left: left('Label2'),
      answer: text('Label3'), answer_left: left('Label3'),
      entry: document.getElementById('Edit1').value,
      entry_selected: (entry => entry.value !== '' && entry.selectionStart === 0
                                && entry.selectionEnd === entry.value.length ? 'yes' : 'no')(document.getElementById('Edit1')),
      focus: (focused => {
        if (!focused || focused === document.body) return 'nowhere';
        if (focused.getAttribute('role') === 'tab') return 'tab strip';
        if (focused.name === 'level') return focused.checked ? 'checked level' : 'unchecked level';
        return {Edit1: 'entry', ListBox1: 'history', Button1: 'button', BoxOk: 'box'}[focused.id] || focused.id;
      })(document.activeElement),
      box: box.open ? (document.getElementById('BoxIcon').hasAttribute('hidden') ? 'message: ' : 'error: ') + text('BoxText')
                    : 'none',
    };"""


def observe():
    seen = browser.driver.execute_script(OBSERVE)
    seen["tab"] = str(TABS.get(seen["tab"], seen["tab"]))
    return seen


def expected_from(w):
    _, _, range_text, range_left = m.LEVELS[w.level]
    box = "none"
    if w.box is not None:
        box = f"{w.box.kind}: " + ("(the secret)" if w.box.text is None else w.box.text.replace("\r", "\n"))
    return {
        "tab": str(w.tab), "level": str(w.level), "range": range_text, "range_left": f"{range_left}px",
        "accept_enabled": "yes" if w.accept_enabled else "no",
        "history": "".join(line + "\n" for line in w.history),
        "hint": w.hint, "hint_left": f"{w.hint_left}px", "answer": w.answer.replace("\r", "\n"), "answer_left": f"{w.answer_left}px",
        "entry": w.entry, "entry_selected": m.entry_selection(w),
        "focus": "box" if w.box is not None else w.focus, "box": box,
    }



def expect(w):
    campaign.expect(w, observe, expected_from, "the page")


def typeable(text):
    """What send_keys types as keys: printable ASCII, no leading blank."""
    return all(" " <= c <= "~" for c in text) and not text.startswith(" ")


class PageMachine(RuleBasedStateMachine):
    def __init__(self):
        super().__init__()
        campaign.begin_sequence()
        self.w = m.Window()
        browser.console()
        self.page = browser.open(page_url)

    def act(self, what):
        campaign.note_action(what)

    def focus(self, script):
        browser.driver.execute_script(script)

    @initialize()
    def as_the_player_finds_it(self):
        expect(self.w)

    # Half the sequences begin in a running game, where most faults can show.
    @initialize(start=st.booleans())
    def maybe_start_a_game(self, start):
        if start:
            self.act("click tab 0, close the box by ok")
            self.page.click(self.page.tab("Игра"))
            self.w.click_tab(0)
            expect(self.w)
            self.page.click(self.page.control("button", "OK"))
            self.w.close_box()
            expect(self.w)

    def teardown(self):
        found = problems(browser.console())
        if found:
            raise AssertionError("the page logged: " + "; ".join(found))

    @precondition(lambda self: self.w.box is None and self.w.tab == 0)
    @rule(data=st.data())
    def type_entry(self, data):
        text = resolve(self.w, data.draw(texts(self.w, False), label="typed"))
        self.act("type " + text)
        entry = self.page.entry()
        self.page.click(entry)
        self.page.ctrl("a")
        if typeable(text) and text:
            self.page.press(text)
        elif text:
            self.page.type_entry(text)
        else:
            self.page.press(Keys.BACKSPACE)
        self.w.type_entry(text)
        expect(self.w)

    @precondition(lambda self: self.w.box is None and self.w.tab == 0)
    @rule(data=st.data())
    def paste_entry(self, data):
        text = resolve(self.w, data.draw(texts(self.w, True), label="pasted"))
        self.act("paste " + text)
        self.page.click(self.page.entry())
        self.page.type_entry(text)
        self.w.type_entry(text)
        expect(self.w)

    @precondition(lambda self: self.w.box is None and self.w.tab == 0 and self.w.secret is None)
    @rule()
    def type_cheat_word(self):
        self.act("type " + m.CHEAT_WORD)
        self.page.click(self.page.entry())
        self.page.ctrl("a")
        self.page.press(m.CHEAT_WORD)
        self.w.type_entry(m.CHEAT_WORD)
        expect(self.w)

    # What a player does most: types a guess and accepts it. Until the secret
    # is known, a guess that needs it is the cheat word instead.
    @precondition(lambda self: self.w.box is None and self.w.tab == 0 and self.w.accept_enabled)
    @rule(data=st.data())
    def guess(self, data):
        text = resolve(self.w, data.draw(texts(self.w, False), label="guessed"))
        self.w.type_entry(text)
        if not self.w.judgement_known():
            text = m.CHEAT_WORD
            self.w.type_entry(text)
        self.accept(text)

    # A game played on for several guesses, the secret learnt first by the
    # cheat word where it is not known yet: so long histories and wins late in
    # a game come up often, not only when single guesses happen to line up.
    @precondition(lambda self: self.w.box is None and self.w.tab == 0 and self.w.accept_enabled)
    @rule(data=st.data())
    def play_on(self, data):
        if self.w.secret is None:
            self.accept(m.CHEAT_WORD)
            self.act("close the box by ok")
            self.page.click(self.page.control("button", "OK"))
            self.w.close_box()
            expect(self.w)
        for drawn in data.draw(guesses(self.w), label="guesses"):
            self.accept(resolve(self.w, drawn))

    def accept(self, text):
        self.act("guess " + text)
        self.page.type_entry(text)
        self.page.click(self.page.accept_button())
        self.w.type_entry(text)
        self.w.click_accept()
        expect(self.w)

    @precondition(lambda self: self.w.box is None and self.w.tab == 0 and self.w.accept_enabled
                  and self.w.judgement_known())
    @rule()
    def click_accept(self):
        self.act("click Принять")
        self.page.click(self.page.accept_button())
        self.w.click_accept()
        expect(self.w)

    @precondition(lambda self: self.w.box is None and self.w.tab == 0 and self.w.accept_enabled
                  and self.w.judgement_known())
    @rule(key=st.sampled_from(["enter", "space"]))
    def key_on_accept(self, key):
        self.act(f"{key} on Принять")
        self.focus("document.getElementById('Button1').focus()")
        self.page.press(Keys.ENTER if key == "enter" else Keys.SPACE)
        self.w.move_focus(m.BUTTON, True)
        self.w.judge()
        expect(self.w)

    @precondition(lambda self: self.w.box is None and self.w.tab == 0)
    @rule()
    def enter_in_entry(self):
        self.act("enter in the entry")
        # As the Tab key brings a player there: the whole entry selected.
        self.focus("const entry = document.getElementById('Edit1'); entry.focus(); entry.select()")
        self.page.press(Keys.ENTER)
        self.w.move_focus(m.ENTRY, True)
        expect(self.w)

    @rule()
    def press_f2(self):
        self.act("F2")
        self.page.press(Keys.F2)
        if self.w.box is None:
            self.w.new_game()
        expect(self.w)

    @precondition(lambda self: self.w.box is None)
    @rule()
    def menu_new_game(self):
        self.act("Файл → Новая игра")
        self.page.choose_menu_command("Новая игра")
        self.w.new_game()
        expect(self.w)

    @precondition(lambda self: self.w.box is None)
    @rule(index=st.integers(0, 1))
    def click_tab(self, index):
        self.act(f"click tab {index}")
        self.page.click(self.page.tab(["Игра", "Настройки"][index]))
        self.w.click_tab(index)
        expect(self.w)

    # Two tabs: every step, either way, turns to the other one.
    @precondition(lambda self: self.w.box is None)
    @rule(key=st.sampled_from(["PageDown", "PageUp"]))
    def turn_tab_by_keyboard(self, key):
        self.act(f"alt+{key}")
        self.focus("if (!document.getElementById('PageControl1').contains(document.activeElement))"
                   " document.querySelector('[role=tab][aria-selected=true]').focus()")
        self.page.alt(Keys.PAGE_DOWN if key == "PageDown" else Keys.PAGE_UP)
        self.w.select_tab(1 - self.w.tab, m.ENTRY if self.w.tab == 1 else m.CHECKED_LEVEL, True)
        expect(self.w)

    @precondition(lambda self: self.w.box is None)
    @rule(key=st.sampled_from(["left", "right"]))
    def arrow_on_tab_strip(self, key):
        self.act(f"{key} on the tab strip")
        self.focus("document.querySelector('[role=tab][aria-selected=true]').focus()")
        self.page.press(Keys.LEFT if key == "left" else Keys.RIGHT)
        self.w.move_focus(m.TAB_STRIP, False)
        self.w.select_tab(1 - self.w.tab, m.TAB_STRIP, False)
        expect(self.w)

    @precondition(lambda self: self.w.box is None and self.w.tab == 1)
    @rule(level=st.integers(1, 6))
    def click_level(self, level):
        self.act(f"click level {level}")
        self.page.click(self.page.by_id(f"RadioButton{level}"))
        self.w.click_level(level)
        expect(self.w)

    @precondition(lambda self: self.w.box is None and self.w.tab == 1)
    @rule(key=st.sampled_from(["up", "down", "left", "right"]))
    def arrow_on_level(self, key):
        self.act(f"{key} on the levels")
        self.focus("document.querySelector('input[name=level]:checked').focus()")
        self.page.press({"up": Keys.UP, "down": Keys.DOWN, "left": Keys.LEFT, "right": Keys.RIGHT}[key])
        self.w.move_focus(m.CHECKED_LEVEL, False)
        self.w.arrow_on_level(-1 if key in ("up", "left") else 1)
        expect(self.w)

    @precondition(lambda self: self.w.box is not None)
    @rule(how=st.sampled_from(["ok", "enter", "escape", "space"]))
    def close_box(self, how):
        self.act(f"close the box by {how}")
        if how == "ok":
            self.page.click(self.page.control("button", "OK"))
        else:
            self.page.press({"enter": Keys.ENTER, "escape": Keys.ESCAPE, "space": Keys.SPACE}[how])
        self.w.close_box()
        expect(self.w)

    @precondition(lambda self: self.w.box is not None)
    @rule(key=st.sampled_from(["F2", "alt+PageDown", "alt+PageUp", "z", "7", "left", "right", "tab", "shift+tab"]))
    def key_while_box_open(self, key):
        self.act(f"{key} with the box open")
        if key.startswith("alt+"):
            self.page.alt(Keys.PAGE_DOWN if key.endswith("Down") else Keys.PAGE_UP)
        elif key == "shift+tab":
            self.page.shift_tab()
        else:
            self.page.press({"F2": Keys.F2, "left": Keys.LEFT, "right": Keys.RIGHT, "tab": Keys.TAB}.get(key, key))
        expect(self.w)

    @precondition(lambda self: self.w.box is not None)
    @rule(place=st.sampled_from(["Button1", "tab Игра", "tab Настройки", "Edit1"]))
    def click_while_box_open(self, place):
        self.act(f"click {place} with the box open")
        target = self.page.by_id(place) if not place.startswith("tab ") else self.page.by_id("PageControl1")
        self.page.click(target)
        expect(self.w)


def main():
    global browser, page_url
    parser = argparse.ArgumentParser()
    parser.add_argument("page")
    campaign.add_options(parser)
    options = parser.parse_args()
    name = "Browser page"
    if not os.path.isfile(options.page):
        return campaign.setup_error(name, f"no {options.page}")
    page_url = file_url(options.page)
    try:
        browser = Browser()
    except Exception as failure:  # WebDriver's, or no driver to run
        return campaign.setup_error(name, f"the browser did not start ({failure})")
    try:
        return campaign.run(name, PageMachine, options, replay="PAGE")
    finally:
        browser.quit()

if __name__ == "__main__":
    sys.exit(main())
