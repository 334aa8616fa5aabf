# SPDX-License-Identifier: MIT
"""The page as assistive technology reads it: axe-core finds no violation on
either tab, with either box or the menu open, on a phone, or after the form
has closed; the tabs are a tab list, the hint and the answer are announced."""

import os
import pathlib

from page_driver import PHONE
from page_test_case import PageTestCase, setUpModule, tearDownModule  # noqa: F401 (one browser for the file)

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
        self.browser.set_viewport(*PHONE)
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

    def test_the_hint_and_the_answer_are_announced_when_they_change(self):
        page = self.page
        page.start_game()
        # A status is a polite live region: read out when it changes.
        self.assertEqual([page.by_id(label).aria_role for label in ("Label2", "Label3")], ["status", "status"])
        page.guess(page.secret())
        self.assertEqual(page.state()["hint"], "Вы выйграли!")

    def test_the_boxes_are_named_by_their_caption_and_described_by_their_text(self):
        page = self.page
        page.click(page.tab("Игра"))
        box = page.box()
        self.assertEqual((box["role"], box["name"]), ("dialog", "Tsifryanka"))
        self.assertEqual(page.by_id("Box").get_attribute("aria-describedby"), "BoxText")
        page.close_box()
        page.guess("")
        box = page.box()
        self.assertEqual((box["role"], box["name"]), ("alertdialog", "Tsifryanka"))
        page.close_box()
