# SPDX-License-Identifier: MIT
"""Every key the page takes, with and without each modifier: F2 starts a
game only alone; Alt+PageDown and Alt+PageUp turn the tab only with Alt
alone, from anywhere in the form; the tab strip's arrows turn it, as a
desktop's do, with Ctrl or Shift but not with Alt or the system key; the
open menu's arrows move both ways, wrapping round; F10 or Alt alone chooses
the menu and gives the focus back. (test_real_keys presses them through a
real window, where the browser meets them first.)"""

from selenium import webdriver
from selenium.webdriver.common.keys import Keys

from page_driver import another_number
from page_test_case import PageTestCase, setUpModule, tearDownModule  # noqa: F401 (one browser for the file)

MODIFIERS = {"Shift": Keys.SHIFT, "Ctrl": Keys.CONTROL, "Alt": Keys.ALT, "Meta": Keys.META}
# No modifier, each alone, and Ctrl and Alt each with every other one.
COMBINATIONS = [(), ("Shift",), ("Ctrl",), ("Alt",), ("Meta",), ("Ctrl", "Shift"), ("Ctrl", "Alt"), ("Ctrl", "Meta"),
                ("Alt", "Shift"), ("Alt", "Meta")]


class Shortcuts(PageTestCase):
    def press_with(self, modifiers, key):
        """The key pressed where the focus is, the modifiers held."""
        actions = webdriver.ActionChains(self.browser.driver)
        for modifier in modifiers:
            actions.key_down(MODIFIERS[modifier])
        actions.send_keys(key)
        for modifier in reversed(modifiers):
            actions.key_up(MODIFIERS[modifier])
        actions.perform()

    def settle(self):
        """Lets whatever the key started show: a round trip to the page."""
        self.browser.driver.execute_script("return 0")

    def test_f2_starts_a_game_only_with_no_modifier(self):
        page = self.page
        page.start_game()
        secret = page.secret()
        guesses = 0
        for modifiers in COMBINATIONS:
            with self.subTest(modifiers=modifiers):
                page.guess(another_number(secret))
                guesses += 1
                page.click(page.entry())
                self.press_with(modifiers, Keys.F2)
                self.settle()
                started = page.box_is_open()
                self.assertEqual(started, modifiers == ())
                if started:
                    self.assertEqual(page.box()["text"], "Новая игра началась!")
                    page.close_box()
                    self.assertEqual(page.state()["history"], [])
                    secret, guesses = page.secret(), 0
                else:
                    self.assertEqual(len(page.state()["history"]), guesses)

    def turns(self, modifiers, key, focus):
        """Whether the key with the modifiers turns the tab; the play tab's
        new game is closed again."""
        page = self.page
        before = page.state()["selectedTab"]
        focus()
        self.press_with(modifiers, key)
        self.settle()
        if page.box_is_open():
            page.close_box()
        return page.state()["selectedTab"] != before

    def test_alt_page_down_and_up_turn_the_tab_only_with_alt_alone_from_anywhere(self):
        in_the_sheet = lambda: self.browser.driver.execute_script(
            "document.querySelector('[role=tabpanel]:not([hidden]) input:is(:checked, [type=text])').focus()")
        on_the_menu = lambda: self.browser.driver.execute_script("document.getElementById('N1').focus()")
        for name, key in (("PageDown", Keys.PAGE_DOWN), ("PageUp", Keys.PAGE_UP)):
            for modifiers in COMBINATIONS:
                with self.subTest(key=name, modifiers=modifiers):
                    self.assertEqual(self.turns(modifiers, key, in_the_sheet), modifiers == ("Alt",))
            with self.subTest(key=name, focus="the menu's title"):
                self.assertTrue(self.turns(("Alt",), key, on_the_menu))

    def test_the_tabs_announce_the_keys_that_turn_them(self):
        for tab in self.browser.driver.find_elements("css selector", "[role=tab]"):
            self.assertEqual(tab.get_attribute("aria-keyshortcuts"), "Alt+PageDown Alt+PageUp")

    def test_the_tab_strip_arrows_turn_the_tab_unless_alt_or_meta_is_held(self):
        page = self.page
        on_the_strip = lambda: self.browser.driver.execute_script(
            "document.querySelector('[role=tab][aria-selected=true]').focus()")
        for name, key in (("Right", Keys.ARROW_RIGHT), ("Left", Keys.ARROW_LEFT)):
            for modifiers in COMBINATIONS:
                with self.subTest(key=name, modifiers=modifiers):
                    self.assertEqual(self.turns(modifiers, key, on_the_strip),
                                     "Alt" not in modifiers and "Meta" not in modifiers)
                    self.assertEqual(page.focused().get_attribute("role"), "tab")

    def test_the_level_arrows_move_both_ways_wrapping_round(self):
        page = self.page
        driver = self.browser.driver
        levels = driver.execute_script(
            "return Array.from(document.querySelectorAll('input[name=level]'), l => l.parentElement.textContent)")
        first, second, last = levels[0], levels[1], levels[-1]
        cases = [
            # the checked level, the key, the level checked then
            (first, Keys.ARROW_UP, last), (first, Keys.ARROW_LEFT, last),
            (last, Keys.ARROW_DOWN, first), (last, Keys.ARROW_RIGHT, first),
            (first, Keys.ARROW_DOWN, second), (second, Keys.ARROW_UP, first),
        ]
        for start, key, expected in cases:
            with self.subTest(start=start, key=key):
                page.click(page.level(start))
                driver.execute_script("document.querySelector('input[name=level]:checked').focus()")
                page.press(key)
                self.settle()
                self.assertEqual(page.state()["level"], expected)
                self.assertEqual(page.focused(), page.level(expected))

    def test_the_open_menu_arrows_move_both_ways_wrapping_round(self):
        page = self.page
        for name, opening in (("Down", Keys.ARROW_DOWN), ("Enter", Keys.ENTER), ("space", Keys.SPACE)):
            with self.subTest(opening=name):
                self.browser.driver.execute_script("document.getElementById('N1').focus()")
                page.press(opening)
                walked = [page.text(page.focused()).split("\n")[0]]
                for key in (Keys.ARROW_UP, Keys.ARROW_UP, Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ARROW_DOWN):
                    page.press(key)
                    walked.append(page.text(page.focused()).split("\n")[0])
                self.assertEqual(walked, ["Новая игра", "Выход", "Новая игра", "Выход", "Новая игра", "Выход"])
                page.press(Keys.ESCAPE)
                self.assertFalse(page.by_id("N1Menu").is_displayed())
                self.assertEqual(page.focused(), page.menu())

    def test_f10_or_alt_alone_chooses_the_menu_and_the_same_key_leaves_it(self):
        page = self.page
        page.start_game()
        for name, modifiers, key in (("F10", (), Keys.F10), ("Alt", (), Keys.ALT), ("Shift+F10", ("Shift",), Keys.F10),
                                     ("Ctrl+Alt", ("Ctrl",), Keys.ALT)):
            with self.subTest(key=name):
                page.click(page.entry())
                self.press_with(modifiers, key)
                self.settle()
                chosen = page.focused() == page.menu()
                self.assertEqual(chosen, modifiers == ())
                if chosen:
                    self.press_with((), key)
                    self.settle()
                    self.assertEqual(page.focused(), page.entry())
