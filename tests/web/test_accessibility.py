# SPDX-License-Identifier: MIT
"""The page as assistive technology reads it: axe-core finds no violation on
either tab, with either box or the menu open, on a phone, or after the form
has closed; the tabs are a tab list; what every judged guess shows is
announced, a repeated answer too; the levels carry the chosen range."""

import os
import pathlib
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_driver import PHONE, file_url
from page_test_case import PAGE, PageTestCase, setUpModule, tearDownModule  # noqa: F401 (one browser for the file)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "expected"))
import expected_texts  # noqa: E402

AXE = pathlib.Path(os.environ.get("AXE", "node_modules/axe-core/axe.min.js"))


class Accessibility(PageTestCase):
    def violations(self):
        driver = self.browser.driver
        if not driver.execute_script("return typeof axe === 'object'"):
            driver.execute_script(AXE.read_text())
        return driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            axe.run(document, {resultTypes: ['violations']}).then(
              r => done(r.violations.map(v => v.id + ': ' + v.nodes.map(n => n.target.join(' ')).join(', '))),
              e => done(['axe failed: ' + e]));""")

    def assertNoViolation(self, where):
        with self.subTest(where=where):
            self.assertEqual(self.violations(), [])

    def test_axe_finds_no_violation_in_any_state(self):
        page = self.page
        self.assertNoViolation("the settings tab")
        page.click(page.tab("Игра"))
        page.box()
        self.assertNoViolation("the message box")
        page.close_box()
        self.assertNoViolation("the play tab")
        page.guess("abc")
        page.box()
        self.assertNoViolation("the error box")
        page.close_box()
        page.click(page.menu())
        self.assertNoViolation("the open menu")
        page.click(page.control("menuitem", "Выход"))
        page.wait_for(lambda: not page.state()["formShown"], "the form to close")
        self.assertNoViolation("the closed form")

    def test_axe_finds_no_violation_on_a_phone(self):
        self.open(file_url(PAGE), narrowest=PHONE[0])
        self.browser.set_viewport(*PHONE, phone=True)
        self.assertNoViolation("the settings tab")
        self.page.click(self.page.tab("Игра"))
        self.page.close_box()
        self.assertNoViolation("the play tab")

    def test_the_tabs_are_a_tab_list_of_two_with_their_panels(self):
        tabs = self.browser.driver.execute_script("""
            return Array.from(document.querySelectorAll('[role=tablist] > [role=tab]'), t => [
              t.textContent, t.getAttribute('aria-selected'), t.tabIndex,
              document.getElementById(t.getAttribute('aria-controls')).getAttribute('role')]);""")
        self.assertEqual(tabs, [["Игра", "false", -1, "tabpanel"], ["Настройки", "true", 0, "tabpanel"]])
        self.assertEqual(self.page.tab("Игра").aria_role, "tab")

    def announced(self):
        """What the live region has gained since the last call, node by node,
        as it is read: the zero-width space that may end a node is not
        spoken. The nodes as they are follow in self.nodes."""
        nodes = self.browser.driver.execute_script("""
            const region = document.getElementById('Announcer');
            if (!window.heard) {
              window.heard = [];
              new MutationObserver(changes => changes.forEach(change =>
                change.addedNodes.forEach(node => heard.push(node.textContent)))).observe(region, {childList: true});
            }
            return new Promise(resolve => setTimeout(() => resolve(heard.splice(0)), 0));""")
        self.nodes = getattr(self, "nodes", []) + nodes
        return [node.removesuffix("\u200b") for node in nodes]

    def test_every_judged_guess_is_announced_afresh_and_nothing_else(self):
        page = self.page
        region = page.by_id("Announcer")
        self.assertEqual((region.get_attribute("aria-live"), region.get_attribute("role")), ("polite", None))
        self.announced()
        page.start_game()
        secret = page.secret()
        self.assertEqual(self.announced(), [], "the cheat word: the number in its box, and nothing after it")
        guess = "".join(digit for digit in "1234567890" if digit not in secret)[:3]
        answer = expected_texts.answer(0, 0)
        # The same guess twice: the same texts, each time in a fresh node;
        # the hint, set by the cheat word's press already, is no news.
        for attempt in (1, 2):
            page.guess(guess)
            self.assertEqual(self.announced(), [f"{answer}\n{expected_texts.history_line(attempt, guess, 0, 0)}"])
        won = expected_texts.WON + "\n" + expected_texts.congratulations(2, "\n")
        page.guess(secret)
        self.assertEqual(self.announced(), [won])
        # The same win again, in a node that Orca does not take for the
        # last one again, which it would drop; then the hint is news as it
        # replaces the win's.
        page.guess(secret)
        self.assertEqual(self.announced(), [won])
        self.assertNotEqual(self.nodes[-1], self.nodes[-2], "the same win twice, to Orca the same message")
        page.guess(guess)
        self.assertEqual(self.announced(), [f"Подсказка:\n{answer}\n{expected_texts.history_line(3, guess, 0, 0)}"])
        # The error box says what happened, the hint after it nothing; a
        # box closing, and a new game, read nothing again.
        page.guess(secret)
        self.announced()
        page.guess("abc")
        self.assertEqual(self.announced(), [], "an error: its box, and nothing after it")
        page.close_box()
        page.press(Keys.F2)
        page.close_box()
        self.assertEqual(self.announced(), [])

    def test_each_level_is_described_by_the_caption_and_its_own_range(self):
        page = self.page
        def descriptions():
            return {caption: [page.by_id(i).get_attribute("textContent")
                              for i in (page.level(caption).get_attribute("aria-describedby") or "").split()]
                    for caption in ("Тренировочный", "Очень легкий")}
        caption = "Выберите уровень сложность:"
        described = {"Тренировочный": [caption, "Компьютер загадывает число ", "от 10 до 99"],
                     "Очень легкий": [caption, "Компьютер загадывает число ", "от 100 до 999"]}
        self.assertEqual(descriptions(), described)
        # Choosing a level changes no description (a screen reader would
        # read a change again); the panel shows the range chosen.
        page.click(page.level("Тренировочный"))
        self.assertEqual(descriptions(), described)
        self.assertEqual(page.by_id("Label5").text, "от 10 до 99")
        self.assertEqual(page.level("Тренировочный").accessible_name, "Тренировочный")

    def test_a_group_box_names_no_second_group(self):
        # Its caption names the history list, or is read as the text it is.
        page = self.page
        page.start_game()
        roles = self.browser.driver.execute_script(
            "return Array.from(document.querySelectorAll('fieldset'), f => f.getAttribute('role'))")
        self.assertEqual(roles, ["none", "none", "none"])
        self.assertEqual(page.history().accessible_name, "Заданые вопросы:")

    def test_the_boxes_are_named_by_their_caption_and_described_by_their_text(self):
        page = self.page
        page.click(page.tab("Игра"))
        box = page.box()
        self.assertEqual((box["role"], box["name"]), ("dialog", "Tsifryanka"))
        self.assertEqual(page.by_id("Box").get_attribute("aria-describedby"), "BoxText")
        page.close_box()
        page.guess("")
        box = page.box()
        self.assertEqual((box["role"], box["name"]), ("dialog", "Tsifryanka"))
        page.close_box()
