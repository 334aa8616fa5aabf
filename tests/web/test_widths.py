# SPDX-License-Identifier: MIT
"""The page at every window width a desktop or a phone gives it, and zoomed:
nothing scrolls sideways and nothing is cut off, on either tab, in a game
with a long history, with a box or the menu open, and after "Выход"."""

from page_driver import all_misplaced, file_url
from page_test_case import PAGE, PageTestCase, setUpModule, tearDownModule  # noqa: F401 (one browser for the file)

NARROWEST, WIDEST, STEP = 320, 1280, 2
WINDOW_HEIGHT = 800
ZOOMS = (2, 4)

# What sticks out at the viewport's width: how far the page scrolls
# sideways, and every shown element that reaches past either side or whose
# text is clipped sideways by its own box. A list box cuts a long line at its
# edge and an entry scrolls its text, as on the desktop. An open box must
# show all of itself, OK included, without scrolling.
OVERFLOW = """
    const width = document.documentElement.clientWidth;
    // The live region is heard, not seen: clipped to nothing on purpose.
    const shown = e => e.getClientRects().length && e.closest('[hidden], #Announcer') === null
                       && (!e.closest('dialog') || e.closest('dialog').open);
    const clips = e => getComputedStyle(e).overflowX !== 'visible' && !['INPUT', 'SELECT'].includes(e.tagName)
                       && e.scrollWidth > e.clientWidth + 1;
    const cut = Array.from(document.querySelectorAll('body *')).filter(shown).filter(e => {
      const r = e.getBoundingClientRect();
      return (r.width && (r.left < -0.5 || r.right > width + 0.5)) || clips(e);
    }).map(e => e.id || e.className || e.tagName);
    const box = document.getElementById('Box');
    if (box.open && box.scrollHeight > box.clientHeight + 1)
      cut.push('Box scrolls');
    return {scroll: document.documentElement.scrollWidth - width, cut: [...new Set(cut)]};"""


class EveryWidth(PageTestCase):
    def setUp(self):
        super().setUp()
        self.open(file_url(PAGE), narrowest=NARROWEST)

    def faults(self, widths, zoom=1):
        """Each width at which something sticks out, with what does: widths
        of the window, in its own pixels, at the zoom."""
        found = {}
        for width in widths:
            self.browser.set_viewport(width, WINDOW_HEIGHT, zoom)
            seen = self.browser.driver.execute_script(OVERFLOW)
            if seen != {"scroll": 0, "cut": []}:
                found[width // zoom] = seen
        return found

    def assertFitsEveryWidth(self, state):
        """Every width from the narrowest to the widest, and a wide window at
        each zoom (the browser's zoom shrinks the viewport in CSS pixels and
        raises the device pixel ratio)."""
        with self.subTest(state=state):
            self.assertEqual(self.faults(range(NARROWEST, WIDEST + 1, STEP)), {})
            for zoom in ZOOMS:
                self.assertEqual(self.faults([WIDEST], zoom), {}, f"at {zoom * 100} %")
            self.browser.set_viewport(*self.browser.size)

    def test_settings_and_a_long_game_fit_every_width(self):
        page = self.page
        page.click(page.level("Очень сложный"))
        self.assertFitsEveryWidth("the settings tab")
        page.start_game()
        secret = page.secret()
        for _ in range(20):
            page.guess(all_misplaced(secret))
        self.assertFitsEveryWidth("a game with a long history")

    def test_a_box_the_menu_and_the_closed_form_fit_every_width(self):
        page = self.page
        page.start_game()
        page.guess("9" * 60)
        page.box()
        self.assertFitsEveryWidth("the error box with a long entry")
        page.close_box()
        page.click(page.menu())
        self.assertFitsEveryWidth("the open menu")
        exit_item = page.control("menuitem", "Выход")
        page.wait_for(exit_item.is_displayed, "the menu to be open")
        page.click(exit_item)
        page.wait_for(lambda: not page.state()["formShown"], "the form to close")
        self.assertFitsEveryWidth("after Выход")
