# SPDX-License-Identifier: MIT
"""The game played in the page: its first state, a game to a win and beyond,
bad entries, levels, the menu by mouse and by touch, "Новая игра" and F2,
"Выход", and a game played with the keyboard alone."""

import os
import sys
import unittest

from selenium.webdriver.common.keys import Keys

from page_driver import all_misplaced, another_number
from page_test_case import PageTestCase, setUpModule, tearDownModule  # noqa: F401 (one browser for the file)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "expected"))
import expected_texts  # noqa: E402

WON = expected_texts.WON
OUT_OF_RANGE = "Вы ввели число, которое компьютер не мог загадать по правилам!"


def score(guess, secret):
    placed = sum(g == s for g, s in zip(guess, secret))
    return placed, sum(g in secret for g in guess) - placed


def answer(guess, secret):
    placed, misplaced = score(guess, secret)
    return expected_texts.answer(placed + misplaced, placed)


def line(attempt, guess, secret):
    return expected_texts.history_line(attempt, guess, *score(guess, secret))


def congratulations(attempts):
    """As the page shows it: its line break a new line."""
    return expected_texts.congratulations(attempts, "\n")


class FirstState(PageTestCase):
    def test_settings_tab_in_front_with_the_default_level_and_the_guess_button_disabled(self):
        page = self.page
        self.assertEqual(page.state(), {
            "formShown": True, "selectedTab": "Настройки", "entry": "0", "acceptEnabled": False,
            "hint": "Введите первый вопрос!", "answer": expected_texts.OPENING_ANSWER, "range": "от 100 до 999",
            "history": [], "level": "Очень легкий", "boxOpen": False,
        })
        page.wait_for(lambda: page.focused() == page.tab("Настройки"), "the focus on the tab strip")
        self.assertEqual(page.text(page.by_id("Form1Caption")), "Цифрянка")
        self.assertEqual(page.by_id("Label5").value_of_css_property("left"), "94px")

    def test_file_menu_offers_new_game_with_f2_and_exit(self):
        page = self.page
        page.click(page.menu())
        items = [(item.accessible_name, item.get_attribute("aria-keyshortcuts"), page.text(item).split("\n"))
                 for item in page.driver.find_elements("css selector", "#N1Menu [role=menuitem]")]
        self.assertEqual([name for name, _, _ in items], ["Новая игра", "Выход"])
        self.assertEqual(items[0][1], "F2")
        # Each item shows its name, and its key where it has one, as it
        # tells a screen reader.
        for name, key, shown in items:
            with self.subTest(item=name):
                self.assertEqual(shown, [name, key] if key else [name])
        page.press(Keys.ESCAPE)
        self.assertFalse(page.by_id("N1Menu").is_displayed())

    def test_the_menu_opened_by_mouse_or_touch_gives_the_focus_back_and_closes_from_outside(self):
        page = self.page
        page.click(page.tab("Игра"))
        page.close_box()
        entry = page.by_id("Edit1")
        for way in ("click", "tap"):
            with self.subTest(way=way):
                press = getattr(page, way)
                entry.click()
                press(page.menu())
                self.assertTrue(page.by_id("N1Menu").is_displayed())
                page.press(Keys.ESCAPE)
                self.assertEqual((page.by_id("N1Menu").is_displayed(), page.focused()), (False, entry))
                press(page.menu())
                press(page.by_id("Label1"))
                self.assertFalse(page.by_id("N1Menu").is_displayed())


class Playing(PageTestCase):
    def test_a_game_to_a_win_and_beyond(self):
        page = self.page
        page.start_game()
        secret = page.secret()
        self.assertRegex(secret, r"^[1-9]\d{2}$")
        self.assertEqual(len(set(secret)), 3)

        rotated = all_misplaced(secret)
        page.guess(rotated)
        state = page.state()
        self.assertEqual(state["answer"], answer(rotated, secret))
        self.assertEqual(state["history"], [expected_texts.history_line(1, rotated, 0, 3)])
        self.assertEqual((state["hint"], page.hint_left()), ("Подсказка:", "70px"))

        page.guess(secret)
        state = page.state()
        self.assertEqual((state["hint"], page.hint_left()), (WON, "65px"))
        self.assertEqual(state["answer"], congratulations(1))
        self.assertEqual(page.by_id("Label3").value_of_css_property("left"), "26px")
        self.assertEqual(state["history"], [expected_texts.history_line(1, rotated, 0, 3)])

        # The game goes on with the same secret; the numbering continues.
        other = another_number(secret)
        page.guess(other)
        self.assertEqual(page.state()["history"][-1], line(2, other, secret))
        self.assertEqual(page.by_id("Label3").value_of_css_property("left"), "26px")
        page.guess(secret)
        self.assertEqual(page.state()["answer"], congratulations(2))

    def test_a_new_history_line_is_neither_selected_nor_scrolled_into_view(self):
        # About 14 lines fit; later ones are reached with the list's scroll bar.
        page = self.page
        page.start_game()
        other = another_number(page.secret())
        for _ in range(16):
            page.guess(other)
        self.assertEqual(len(page.state()["history"]), 16)
        selected, top = self.browser.driver.execute_script(
            "return [arguments[0].selectedOptions.length, arguments[0].scrollTop]", page.history())
        self.assertEqual((selected, top), (0, 0))

    def test_entries_in_other_forms_are_judged_as_their_number(self):
        page = self.page
        page.start_game()
        secret = page.secret()
        number = another_number(secret)
        hexadecimal = format(int(number), "X")
        for attempt, entry in enumerate([" " + number, "0" + number, "+" + number, "$" + hexadecimal,
                                         "0x" + hexadecimal.lower(), "X" + hexadecimal], start=1):
            with self.subTest(entry=entry):
                page.guess(entry)
                self.assertFalse(page.box_is_open())
                self.assertEqual(page.state()["history"][-1], line(attempt, number, secret))
                self.assertEqual(page.state()["entry"], entry)

    def test_each_bad_entry_shows_its_box_and_changes_nothing(self):
        page = self.page
        page.start_game()
        secret = page.secret()
        page.guess(another_number(secret))
        cases = [
            # entry, box text, stop icon
            ("abc", "'abc' is not a valid integer value.", True),
            ("", "'' is not a valid integer value.", True),
            ("123 ", "'123 ' is not a valid integer value.", True),
            (" zulbak", "' zulbak' is not a valid integer value.", True),
            ("ZULBAK", "'ZULBAK' is not a valid integer value.", True),
            ("2147483648", "'2147483648' is not a valid integer value.", True),
            ("$100000000", "'$100000000' is not a valid integer value.", True),
            ("1.5", "'1.5' is not a valid integer value.", True),
            ("99", OUT_OF_RANGE, False),
            ("1000", OUT_OF_RANGE, False),
            ("-123", OUT_OF_RANGE, False),
            ("$FFFFFFFF", OUT_OF_RANGE, False),
            ("2147483647", OUT_OF_RANGE, False),
            ("zulbak", secret, False),
        ]
        before = page.state()
        for entry, text, stop_icon in cases:
            with self.subTest(entry=entry):
                page.guess(entry)
                box = page.box()
                self.assertEqual((box["caption"], box["text"], box["stop_icon"]), ("Tsifryanka", text, stop_icon))
                self.assertEqual(box["role"], "dialog")
                self.assertTrue(box["focus_on_ok"])
                page.close_box()
                self.assertEqual(page.state(), {**before, "entry": entry, "hint": "Подсказка:"})
                self.assertEqual(page.focused(), page.accept_button())
        # Play goes on after every failure.
        page.guess(secret)
        self.assertEqual(page.state()["hint"], WON)

    def test_a_level_applies_from_the_next_game(self):
        page = self.page
        for caption, range_text, left in [("Тренировочный", "от 10 до 99", "98px"),
                                          ("Очень сложный", "от 1000000 до 9999999", "72px")]:
            with self.subTest(level=caption):
                page.click(page.tab("Настройки"))
                page.click(page.level(caption))
                self.assertEqual(page.state()["range"], range_text)
                self.assertEqual(page.by_id("Label5").value_of_css_property("left"), left)
                self.assertFalse(page.box_is_open())
        page.click(page.level("Тренировочный"))
        page.start_game()
        secret = page.secret()
        self.assertRegex(secret, r"^[1-9]\d$")
        page.guess("100")
        self.assertEqual(page.box()["text"], OUT_OF_RANGE)
        page.close_box()
        top = "99" if secret != "99" else "98"
        page.guess(top)
        self.assertFalse(page.box_is_open())
        self.assertEqual(len(page.state()["history"]), 1)

    def test_entering_the_play_tab_always_starts_a_new_game(self):
        page = self.page
        page.start_game()
        page.guess(another_number(page.secret()))
        self.assertEqual(len(page.state()["history"]), 1)
        page.start_game()
        self.assertEqual(page.state()["history"], [])
        # The selected tab clicked again starts nothing.
        page.click(page.tab("Игра"))
        self.assertFalse(page.box_is_open())


class NewGame(PageTestCase):
    def test_f2_at_start_only_enables_the_guess_button(self):
        page = self.page
        page.press(Keys.F2)
        page.wait_for(lambda: page.state()["acceptEnabled"], "the guess button to be enabled")
        self.assertFalse(page.box_is_open())
        self.assertEqual(page.state()["selectedTab"], "Настройки")
        page.click(page.tab("Игра"))
        self.assertEqual(page.box()["text"], "Новая игра началась!")
        page.close_box()

    def test_the_guess_button_is_enabled_once_the_new_game_box_is_closed(self):
        page = self.page
        page.click(page.tab("Игра"))
        page.box()
        self.assertFalse(page.state()["acceptEnabled"])
        page.close_box("enter")
        self.assertTrue(page.state()["acceptEnabled"])

    def test_f2_and_the_menu_start_a_new_game_on_the_play_tab(self):
        page = self.page
        page.start_game()
        for start in (lambda: page.press(Keys.F2), lambda: page.choose_menu_command("Новая игра")):
            page.guess(another_number(page.secret()))
            self.assertEqual(len(page.state()["history"]), 1)
            focus = page.focused()
            start()
            self.assertEqual(page.box()["text"], "Новая игра началась!")
            self.assertEqual(page.state()["history"], [])
            page.press(Keys.F2)  # the box is modal: nothing more starts
            page.close_box("escape")
            self.assertFalse(page.box_is_open())
            self.assertEqual(page.focused(), focus)

    def test_a_new_game_moves_the_focus_off_the_history_it_empties(self):
        """The history is a Tab stop only while it holds a line: a new game
        that empties it while it has the focus hands the focus to the entry,
        where the next guess goes, and the new game's box gives it back
        there, not to the emptied list. The lines leave as the box closes:
        a focused line that leaves while the box opens silences the box for
        a screen reader."""
        page = self.page
        page.start_game()
        for how, start in (("F2", lambda: page.press(Keys.F2)),
                           ("the menu", lambda: page.choose_menu_command("Новая игра"))):
            with self.subTest(new_game=how):
                page.guess(another_number(page.secret()))
                page.click(page.history())
                self.assertEqual(page.focused(), page.history())
                start()
                self.assertEqual(page.box()["text"], "Новая игра началась!")
                self.assertEqual(page.history().get_attribute("tabIndex"), "-1")
                page.close_box("escape")
                self.assertEqual(page.state()["history"], [])
                self.assertEqual(page.focused(), page.entry(), "the focus is not on the entry")


class Exit(PageTestCase):
    def test_exit_closes_the_form_and_offers_to_start_again(self):
        page = self.page
        page.start_game()
        for close in (lambda: page.choose_menu_command("Выход"), lambda: page.click(page.control("button", "Закрыть"))):
            close()
            page.wait_for(lambda: not page.state()["formShown"], "the form to close")
            start_again = page.control("button", "Начать заново")
            self.assertEqual(page.focused(), start_again)
            page.press(Keys.F2)
            self.assertFalse(page.box_is_open())
            page.reload_by(lambda: page.click(start_again))
            self.assertEqual(page.state()["selectedTab"], "Настройки")
            self.assertFalse(page.state()["acceptEnabled"])


class Reload(PageTestCase):
    def test_a_reload_shows_what_the_game_starts_with(self):
        """A browser may bring back its controls' states after a reload: a
        level checked and "Принять" enabled while the game starts afresh at
        its first level."""
        page = self.page
        first = page.state()
        reloads = {"F5": self.browser.driver.refresh,
                   "Начать заново": lambda: (page.choose_menu_command("Выход"),
                                             page.click(page.control("button", "Начать заново")))}
        for name, reload in reloads.items():
            with self.subTest(reload=name):
                page.click(page.level("Сложный"))
                page.start_game()
                page.guess(another_number(page.secret()))
                self.assertEqual((page.state()["level"], page.state()["acceptEnabled"]), ("Сложный", True))
                page.reload_by(reload)
                self.assertEqual(page.state(), first)


class EverythingTheFormListsIsBound(PageTestCase):
    """Each level button and each menu command the page shows (the markup
    is written from the form's description) does its work: one the script
    left unbound would do nothing, or fail in the console."""

    # What each command visibly does to a page just opened.
    COMMANDS_DONE = {
        "Новая игра": lambda page: page.state()["acceptEnabled"],
        "Выход": lambda page: not page.state()["formShown"],
    }

    def test_every_level_button_shows_its_range(self):
        page = self.page
        page.click(page.tab("Настройки"))
        buttons = page.driver.find_elements("css selector", "[role=radiogroup] input[type=radio]")
        self.assertGreaterEqual(len(buttons), 6)
        for index, button in enumerate(buttons):
            page.click(button)
            # Level k draws the numbers with k + 1 digits.
            low = 10 ** (index + 1)
            self.assertEqual(page.state()["range"], f"от {low} до {10 * low - 1}", index)

    def test_every_command_runs_from_its_menu_item_and_its_shortcut(self):
        page = self.page
        items = page.driver.execute_script("""
            return Array.from(document.querySelectorAll('#N1Menu [role=menuitem]'),
                              item => [item.firstElementChild.textContent, item.getAttribute('aria-keyshortcuts')]);""")
        self.assertTrue(items)
        for name, shortcut in items:
            self.assertIn(name, self.COMMANDS_DONE, "no check for the command")
            done = self.COMMANDS_DONE[name]
            ways = [lambda: page.choose_menu_command(name)]
            if shortcut:
                ways.append(lambda: page.press(getattr(Keys, shortcut)))
            for way in ways:
                page = self.open(self.page_address())
                self.assertFalse(done(page), name)
                way()
                page.wait_for(lambda: done(page), f"{name} to be done")

    def page_address(self):
        return self.browser.driver.current_url


class Keyboard(PageTestCase):
    def test_a_game_played_with_the_keyboard_alone(self):
        page = self.page
        # Settings: the checked level, arrows to the first level.
        page.press(Keys.TAB)
        self.assertEqual(page.focused(), page.level("Очень легкий"))
        page.press(Keys.ARROW_UP)
        page.wait_for(lambda: page.state()["range"] == "от 10 до 99", "the first level")
        self.assertEqual(page.state()["level"], "Тренировочный")

        # Alt+PageUp: the play tab, a new game, the entry focused after the box.
        page.alt(Keys.PAGE_UP)
        self.assertEqual(page.box()["text"], "Новая игра началась!")
        page.press(Keys.ENTER)
        page.wait_for(lambda: not page.box_is_open(), "the box to close")
        self.assertEqual(page.focused(), page.entry())

        # The history list, still empty, is no stop on the way.
        page.press("zulbak", Keys.TAB)
        self.assertEqual(page.focused(), page.accept_button())
        page.press(Keys.ENTER)
        secret = page.box()["text"]
        self.assertRegex(secret, r"^[1-9]\d$")
        page.press(Keys.ESCAPE)
        page.wait_for(lambda: not page.box_is_open(), "the box to close")
        self.assertEqual(page.focused(), page.accept_button())

        # Shift+Tab back to the entry, whose text Tab selects: typing replaces it.
        page.shift_tab()
        self.assertEqual(page.focused(), page.entry())
        self.assertEqual(page.driver.execute_script(
            "const e = document.activeElement; return e.value.slice(e.selectionStart, e.selectionEnd)"), "zulbak")
        page.press(secret, Keys.TAB, Keys.SPACE)
        page.wait_for(lambda: page.state()["hint"] == WON, "the win")
        self.assertEqual(page.state()["answer"], congratulations(0))

        # F2: a new game wherever the focus is.
        page.press(Keys.F2)
        self.assertEqual(page.box()["text"], "Новая игра началась!")
        page.press(Keys.ENTER)
        page.wait_for(lambda: not page.box_is_open(), "the box to close")

        # The tab strip: arrows change the tab and keep the focus there.
        for _ in range(2):
            page.shift_tab()
        self.assertEqual(page.focused(), page.tab("Игра"))
        page.press(Keys.ARROW_RIGHT)
        page.wait_for(lambda: page.state()["selectedTab"] == "Настройки", "the settings tab")
        self.assertEqual(page.focused(), page.tab("Настройки"))
        page.press(Keys.ARROW_LEFT)
        self.assertEqual(page.box()["text"], "Новая игра началась!")
        page.press(Keys.ESCAPE)
        page.wait_for(lambda: not page.box_is_open(), "the box to close")
        self.assertEqual(page.focused(), page.tab("Игра"))

    def test_tab_walks_the_play_tab_as_the_form_orders_it(self):
        page = self.page
        page.start_game()
        # The history list only once it holds a line: empty, it has nothing
        # to read or choose.
        for stops in ([page.entry(), page.accept_button()], [page.entry(), page.history(), page.accept_button()]):
            page.tab("Игра").send_keys(Keys.TAB)
            walked = []
            for _ in stops:
                walked.append(page.focused())
                page.press(Keys.TAB)
            self.assertEqual(walked, stops)
            page.guess("123")
        # Before the tab strip only the menu, which a page cannot open with Alt.
        # (A click would not focus the tab in every engine.)
        self.browser.driver.execute_script("arguments[0].focus()", page.tab("Игра"))
        page.shift_tab()
        self.assertEqual(page.focused(), page.menu())
        page.press(Keys.ENTER)
        self.assertEqual(page.focused(), page.control("menuitem", "Новая игра"))
        page.press(Keys.ARROW_DOWN, Keys.ENTER)
        page.wait_for(lambda: not page.state()["formShown"], "the form to close")


class ClickWhileABoxIsOpen(PageTestCase):
    def test_enter_still_closes_the_box_after_a_click_on_it_or_behind_it(self):
        page = self.page
        for place in ("Edit1", "PageControl1", "BoxText", "BoxCaption"):
            with self.subTest(place=place):
                page.click(page.tab("Настройки"))
                page.click(page.tab("Игра"))
                self.assertTrue(page.box_is_open())
                page.click(page.by_id(place))
                page.press(Keys.ENTER)
                page.wait_for(lambda: not page.box_is_open(), "Enter to close the box")


class SelectionAfterABox(PageTestCase):
    def test_the_entry_keeps_its_selection_when_a_box_closes(self):
        """Reached by the keyboard, the entry's text is selected, so the first
        guess typed replaces it; the new game's box must not undo that."""
        page = self.page
        for close in ("OK", Keys.ENTER, Keys.ESCAPE):
            with self.subTest(close=close):
                page.click(page.tab("Настройки"))
                page.alt(Keys.PAGE_DOWN)
                self.assertTrue(page.box_is_open())
                if close == "OK":
                    page.click(page.control("button", "OK"))
                else:
                    page.press(close)
                page.wait_for(lambda: not page.box_is_open(), "the box to close")
                page.press("123")
                self.assertEqual(page.entry().get_attribute("value"), "123")
                page.ctrl("a")
                page.press("0")


if __name__ == "__main__":
    unittest.main()
