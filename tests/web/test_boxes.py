# SPDX-License-Identifier: MIT
"""The page's boxes as a desktop's: the text as the player typed it, every
space kept; the focus held on OK; a close box in the caption bar that closes
the box as OK does."""

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_test_case import PageTestCase, setUpModule, tearDownModule  # noqa: F401 (one browser for the file)

NOT_AN_INTEGER = "'{}' is not a valid integer value."


class BoxText(PageTestCase):
    def paste(self, text):
        """Puts the text on the clipboard and pastes it into the entry over
        its whole text, as a player does with Ctrl+V. It is copied with
        Ctrl+C from a text area of its own, which every engine allows
        without asking."""
        page = self.page
        driver = self.browser.driver
        driver.execute_script("""
            const source = document.createElement('textarea');
            source.id = 'ClipboardSource';
            source.value = arguments[0];
            document.body.append(source);
            source.select();""", text)
        page.ctrl("c")
        driver.execute_script("document.getElementById('ClipboardSource').remove()")
        page.click(page.entry())
        page.ctrl("a")
        page.ctrl("v")

    def test_the_box_shows_every_space_of_the_entry_as_typed(self):
        page = self.page
        page.start_game()
        cases = [
            # how it goes in, what, the box's text as the player sees it
            ("typed", "1  2", NOT_AN_INTEGER.format("1  2")),
            ("typed", "1     2", NOT_AN_INTEGER.format("1     2")),
            ("typed", "12   ", NOT_AN_INTEGER.format("12   ")),
            ("pasted", "   7   8", NOT_AN_INTEGER.format("   7   8")),
            ("pasted", "1\t\t2", NOT_AN_INTEGER.format("1\t\t2")),
            # An entry is one line: the browser pastes a line break as a space.
            ("pasted", "12\n34", NOT_AN_INTEGER.format("12 34")),
            ("pasted", "12 \n 34", NOT_AN_INTEGER.format("12   34")),
        ]
        for how, entry, shown in cases:
            with self.subTest(how=how, entry=entry):
                if how == "typed":
                    page.click(page.entry())
                    page.ctrl("a")
                    page.press(entry)
                else:
                    self.paste(entry)
                page.click(page.accept_button())
                page.box()
                self.assertEqual(page.by_id("BoxText").get_property("innerText"), shown)
                page.close_box()


class BoxKeys(PageTestCase):
    def test_the_focus_stays_on_ok_and_every_closing_key_closes_the_box(self):
        page = self.page
        page.start_game()
        moves = {"Tab": lambda: page.press(Keys.TAB), "Shift+Tab": page.shift_tab,
                 **{name: lambda key=key: page.press(key) for name, key in (
                     ("Left", Keys.ARROW_LEFT), ("Right", Keys.ARROW_RIGHT), ("Up", Keys.ARROW_UP),
                     ("Down", Keys.ARROW_DOWN))}}
        closers = {"Enter": Keys.ENTER, "space": Keys.SPACE, "Escape": Keys.ESCAPE}
        cases = [
            # keys pressed in the open box, then the key that closes it
            (["Tab"], "Enter"), (["Tab"], "space"), (["Tab"], "Escape"),
            (["Shift+Tab"], "Enter"), (["Shift+Tab"], "space"), (["Shift+Tab"], "Escape"),
            (["Tab", "Tab", "Shift+Tab", "Shift+Tab", "Shift+Tab"], "Enter"),
            (["Right", "Left", "Down", "Up"], "Enter"),
        ]
        for pressed, closer in cases:
            with self.subTest(pressed=pressed, closer=closer):
                page.guess("abc")
                page.box()
                for key in pressed:
                    moves[key]()
                    self.assertEqual(page.focused(), page.control("button", "OK"), f"after {key}")
                page.press(closers[closer])
                page.wait_for(lambda: not page.box_is_open(), f"{closer} to close the box")
                self.assertEqual(page.focused(), page.accept_button())


    def test_a_key_known_only_by_its_place_is_that_key(self):
        """An engine may report a key with `key` "Unidentified" and its place
        in `code` (WebKitGTK's Shift+Tab): the box reads it as that key."""
        page = self.page
        page.start_game()
        press = """
            const [key, code, shift] = arguments;
            const event = new KeyboardEvent('keydown', {key, code, shiftKey: shift, bubbles: true, cancelable: true});
            document.activeElement.dispatchEvent(event);
            return event.defaultPrevented;"""
        cases = [
            # key, code, Shift held, the default action kept from the browser, the box still open
            ("Unidentified", "Tab", True, True, True),
            ("Unidentified", "Tab", False, True, True),
            ("Unidentified", "Escape", False, True, False),
        ]
        for key, code, shift, prevented, still_open in cases:
            with self.subTest(key=key, code=code, shift=shift):
                page.guess("abc")
                page.box()
                self.assertEqual(self.browser.driver.execute_script(press, key, code, shift), prevented)
                self.assertEqual((page.box_is_open(), page.focused() == page.control("button", "OK")),
                                 (still_open, still_open))
                if still_open:
                    page.close_box()


class CloseBox(PageTestCase):
    def close_box_of_the_box(self):
        buttons = [button for button in self.page.by_id("Box").find_elements(By.CSS_SELECTOR, "button")
                   if button.accessible_name == "Закрыть"]
        self.assertEqual(len(buttons), 1)
        return buttons[0]

    def test_each_kind_of_box_closes_by_its_close_box_as_by_ok(self):
        page = self.page
        page.click(page.tab("Игра"))
        kinds = [
            # what opens the box, its role, what closing it lets through
            ("the new game's message", lambda: None, "dialog"),
            # A dialog, not an alert dialog, which a screen reader announces
            # as an alarm and without its text.
            ("the error box", lambda: page.guess("abc"), "dialog"),
            ("the cheat's message", lambda: page.guess("zulbak"), "dialog"),
        ]
        for kind, open_box, role in kinds:
            with self.subTest(kind=kind):
                open_box()
                self.assertEqual(page.box()["role"], role)
                close = self.close_box_of_the_box()
                # Not a tab stop: the keyboard closes a box with OK or Escape.
                self.assertEqual(close.get_property("tabIndex"), -1)
                page.click(close)
                page.wait_for(lambda: not page.box_is_open(), "the close box to close the box")
                # What waited for the box has happened: the guess button is
                # enabled once the new game's message is closed.
                self.assertTrue(page.state()["acceptEnabled"])
        self.assertEqual(page.focused(), page.accept_button())


class TopLayer(PageTestCase):
    # What a pointer at the middle of a control reaches: the control, the
    # box, or something else of the page, by its tag.
    HIT = """
        const [element, box] = arguments;
        const r = element.getBoundingClientRect();
        const hit = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
        if (hit && (hit === element || element.contains(hit)))
          return 'the control';
        return hit && (hit === box || box.contains(hit)) ? 'the box' : 'the page behind: ' + (hit && hit.tagName);"""

    def test_the_box_lies_over_the_whole_form_in_the_top_layer(self):
        """The box opens in the page's top layer, over the form rather than in
        its flow: every control lies under it, out of the pointer's reach (a
        click on the disabled «Принять» behind it would take the focus from
        OK to nowhere), and is in reach again once the box has closed."""
        page = self.page
        page.click(page.tab("Игра"))
        page.box()
        box = page.by_id("Box")
        controls = {"the entry": page.entry(), "«Принять»": page.accept_button(), "the history": page.history(),
                    "the tab Игра": page.tab("Игра"), "the tab Настройки": page.tab("Настройки"),
                    "the menu": page.menu()}
        for name, control in controls.items():
            with self.subTest(control=name, box="open"):
                self.assertNotEqual(self.browser.driver.execute_script(self.HIT, control, box), "the control",
                                    "a pointer reaches it behind the open box")
        self.assertTrue(self.browser.driver.execute_script(
            "return arguments[0].matches(':popover-open, :modal')", box), "the box is not in the top layer")
        page.close_box()
        for name, control in controls.items():
            with self.subTest(control=name, box="closed"):
                self.assertEqual(self.browser.driver.execute_script(self.HIT, control, box), "the control")
