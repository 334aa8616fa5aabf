# SPDX-License-Identifier: MIT
"""The page in forced colours (a high-contrast theme): every mark the page
paints itself stays visible and every state stays apart, read from the
pixels of a screenshot in each state."""

import collections
import os

from selenium.webdriver.common.keys import Keys

from page_driver import decoded_png
from page_test_case import PageTestCase, setUpModule, tearDownModule  # noqa: F401 (one browser for the file)


class Screen:
    """One screenshot of the page, read by the elements' rectangles."""

    def __init__(self, driver):
        self.driver = driver
        self.pixels = decoded_png(driver.get_screenshot_as_png())
        self.canvas = collections.Counter(p for row in self.pixels for p in row).most_common(1)[0][0]

    def rect(self, selector):
        return self.driver.execute_script(
            "const r = document.querySelector(arguments[0]).getBoundingClientRect();"
            "return [Math.round(r.left), Math.round(r.top), Math.round(r.right), Math.round(r.bottom)]", selector)

    def colours(self, left, top, right, bottom):
        return collections.Counter(p for row in self.pixels[top:bottom] for p in row[left:right])

    def inside(self, selector, inset=0):
        left, top, right, bottom = self.rect(selector)
        return self.colours(left + inset, top + inset, right - inset, bottom - inset)

    def ring(self, selector, start, end):
        """The pixels between start and end px outside the element's edge."""
        left, top, right, bottom = self.rect(selector)
        outer = self.colours(left - end, top - end, right + end, bottom + end)
        inner = self.colours(left - start, top - start, right + start, bottom + start)
        return outer - inner

    def marked(self, colours):
        """How many pixels differ from the canvas."""
        return sum(count for colour, count in colours.items() if colour != self.canvas)

    @staticmethod
    def ground(colours):
        return colours.most_common(1)[0][0]

    @staticmethod
    def ink(colours):
        """The most common colour after the ground: a text's or a mark's."""
        return colours.most_common(2)[1][0]


class ForcedColours(PageTestCase):
    def setUp(self):
        super().setUp()
        if not self.browser.has_forced_colors:
            self.skipTest(f"{self.browser.name} has no forced colours")
        self.browser.force_colors(True)
        self.page.wait_for(lambda: self.browser.driver.execute_script("return matchMedia('(forced-colors: active)').matches"),
                           "forced colours")
        # A window a little wider than the form: few pixels to read.
        self.browser.set_viewport(560, 420)

    def tearDown(self):
        self.browser.force_colors(False)
        super().tearDown()

    def shot(self, name):
        """A screenshot of the state; kept where TSIFRYANKA_SHOTS names a
        folder, for a reader to look at."""
        screen = Screen(self.browser.driver)
        if os.environ.get("TSIFRYANKA_SHOTS"):
            self.browser.driver.save_screenshot(os.path.join(os.environ["TSIFRYANKA_SHOTS"], f"forced-{name}.png"))
        return screen

    def check(self, mark, holds):
        with self.subTest(mark=mark):
            self.assertTrue(holds)

    def test_the_marks_and_states_stay_visible_and_apart(self):
        page = self.page
        checked, unchecked = "input[name=level][value='1']", "input[name=level][value='2']"
        # The settings tab, the focus on the checked level by the keyboard.
        page.press(Keys.TAB)
        screen = self.shot("settings")
        self.check("the window's close box", screen.marked(screen.inside("#Form1Close", 2)) > 12)
        self.check("the selected tab", screen.ground(screen.inside("#TabSheet2Tab", 3))
                   != screen.ground(screen.inside("#TabSheet1Tab", 3)))
        self.check("the checked level", screen.marked(screen.inside(checked))
                   > screen.marked(screen.inside(unchecked)) + 8)
        self.check("the focus ring", screen.marked(screen.ring(checked, 1, 4)) > 8
                   and screen.marked(screen.ring(unchecked, 1, 4)) == 0)

        # The play tab with the new game's box open: "Принять" still disabled.
        page.click(page.tab("Игра"))
        page.box()
        screen = self.shot("message box")
        self.check("the selected tab", screen.ground(screen.inside("#TabSheet1Tab", 3))
                   != screen.ground(screen.inside("#TabSheet2Tab", 3)))
        self.check("the box's close box", screen.marked(screen.inside("#BoxClose", 2)) > 12)
        self.check("the box's text", screen.marked(screen.inside("#BoxText")) > 20)
        self.check("the box's frame", self.framed(screen, "#Box"))
        disabled = screen.ink(screen.inside("#Button1", 3))
        page.close_box()
        screen = self.shot("play tab")
        enabled = screen.ink(screen.inside("#Button1", 3))
        self.check("the disabled button", disabled != enabled and enabled != screen.canvas)

        # The error box with its stop sign, the keyboard on OK.
        page.guess("abc")
        page.box()
        page.press(Keys.TAB)
        screen = self.shot("error box")
        self.check("the error box's close box", screen.marked(screen.inside("#BoxClose", 2)) > 12)
        self.check("the stop sign", screen.marked(screen.inside("#BoxIcon")) > 100)
        self.check("the focus ring in the box", screen.marked(screen.ring("#BoxOk", 1, 4)) > 8)
        page.close_box()

        # The open menu: the focused item apart from the others.
        page.click(page.menu())
        page.press(Keys.ARROW_DOWN)
        screen = self.shot("menu")
        self.check("the focused menu item", screen.ground(screen.inside("#N4", 2))
                   != screen.ground(screen.inside("#N2", 2)))
        self.check("the menu's frame", self.framed(screen, "#N1Menu"))

    @staticmethod
    def framed(screen, selector):
        frame = screen.ring(selector, -2, 0)
        return screen.marked(frame) > 0.8 * sum(frame.values())
