# SPDX-License-Identifier: MIT
"""Every key the page and the README promise, pressed through the X server
into a browser window as a player's keyboard presses them. A browser keeps
some chords for its own tabs (Ctrl+Tab, Ctrl+PageDown, Ctrl+PageUp) and the
page never sees them, however it listens; keys handed to the page through
WebDriver never meet the browser's own shortcuts. Runs in an X server of its
own (tests/with_x_server.sh) with xdotool.

Each case opens the page afresh, brings it to a state, presses its keys and
then a key the page uses for nothing (Pause): once the page has seen that
one, it has seen every key before it. What it shows then is compared with
the case's row; "reached" lists the keys, other than modifiers, that reached
the page at all."""

import subprocess

from selenium.webdriver.common.keys import Keys

import page_test_case
from page_driver import ENGINE, file_url
from page_test_case import PAGE, PageTestCase, tearDownModule  # noqa: F401 (one browser for the file)

NEW_GAME = "Новая игра началась!"
MARKER = "Pause"
# A point of the window, in its own pixels, where the page shows nothing.
BLANK = (1000, 740)


def setUpModule():
    page_test_case.setUpModule(headless=False)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout.split()


# Every key event the page receives, noted before its own listeners run.
LISTEN = """
if (!window.keysSeen) {
  window.keysSeen = [];
  for (const type of ['keydown', 'keyup'])
    addEventListener(type, event => keysSeen.push([type, event.key]), true);
}"""

MARKER_SEEN = f"return keysSeen.some(([type, key]) => type === 'keyup' && key === '{MARKER}')"

SHOWN = f"""
const focused = document.activeElement;
const list = document.getElementById('ListBox1');
return {{
  tab: document.querySelector('[role=tab][aria-selected=true]')?.textContent ?? null,
  focus: !focused || focused === document.body ? 'body' : focused.closest('[id]')?.id ?? null,
  box: document.getElementById('Box').open ? document.getElementById('BoxText').textContent : null,
  menuOpen: document.getElementById('N1Menu') ? !document.getElementById('N1Menu').hidden : false,
  history: list ? list.options.length : null,
  range: document.getElementById('Label5')?.textContent ?? null,
  formShown: !!document.getElementById('Form1'),
  reached: keysSeen.filter(([type, key]) => type === 'keydown'
                           && !['Alt', 'Control', 'Shift', 'Meta', '{MARKER}'].includes(key))
                   .map(([, key]) => key),
}};"""

# The state a case starts from, and where the focus is then.
SETTINGS_TABS, SETTINGS_LEVEL, PLAY_TABS, PLAY_ENTRY, PLAY_LIST, PLAY_BUTTON, PLAY_MENU, BOX = (
    "settings, on the tab strip", "settings, on the checked level", "play, on the tab strip",
    "play, in the entry", "play, in the history", "play, on «Принять»", "play, on the menu's title",
    "a box over the entry")

# (what is pressed, where, the keys as xdotool names them, what must show)
CASES = [
    ("F2", PLAY_ENTRY, ["F2"], {"box": NEW_GAME, "history": 0}),
    ("Alt+PageDown from a level", SETTINGS_LEVEL, ["alt+Next"], {"tab": "Игра", "box": NEW_GAME}),
    ("Alt+PageUp from the entry", PLAY_ENTRY, ["alt+Prior"], {"tab": "Настройки", "focus": "RadioButton2"}),
    ("Alt+PageDown from the history", PLAY_LIST, ["alt+Next"], {"tab": "Настройки", "focus": "RadioButton2"}),
    ("Alt+PageUp from the menu's title", PLAY_MENU, ["alt+Prior"], {"tab": "Настройки", "focus": "RadioButton2"}),
    ("Alt+PageDown, then Enter on the box", SETTINGS_TABS, ["alt+Next", "Return"],
     {"tab": "Игра", "box": None, "focus": "Edit1"}),
    # A browser with tabs keeps these for its own: the page never sees them.
    # WebKitGTK's MiniBrowser has none; the page does nothing with them.
    ("Ctrl+PageDown is the browser's", SETTINGS_LEVEL, ["ctrl+Next"], {"tab": "Настройки", "reached": []}),
    ("Ctrl+PageUp is the browser's", PLAY_ENTRY, ["ctrl+Prior"], {"tab": "Игра", "reached": []}),
    ("Ctrl+Tab is the browser's", PLAY_ENTRY, ["ctrl+Tab"], {"tab": "Игра", "focus": "Edit1", "reached": []}),
    ("Tab on the settings", SETTINGS_TABS, ["Tab"], {"focus": "RadioButton2"}),
    ("Tab through the play tab", PLAY_TABS, ["Tab", "Tab", "Tab"], {"focus": "Button1"}),
    ("Shift+Tab from the entry", PLAY_ENTRY, ["shift+Tab"], {"focus": "TabSheet1Tab"}),
    ("Shift+Tab from the tab strip", PLAY_TABS, ["shift+Tab"], {"focus": "N1"}),
    ("Right on the tab strip", SETTINGS_TABS, ["Right"], {"tab": "Игра", "box": NEW_GAME}),
    ("Left on the tab strip", PLAY_TABS, ["Left"], {"tab": "Настройки", "focus": "TabSheet2Tab"}),
    ("Down among the levels", SETTINGS_LEVEL, ["Down"], {"focus": "RadioButton3", "range": "от 1000 до 9999"}),
    ("Up among the levels", SETTINGS_LEVEL, ["Up"], {"focus": "RadioButton1", "range": "от 10 до 99"}),
    ("Left among the levels", SETTINGS_LEVEL, ["Left"], {"focus": "RadioButton1", "range": "от 10 до 99"}),
    ("Enter in the entry presses nothing", PLAY_ENTRY, ["Return"],
     {"history": 1, "box": None, "focus": "Edit1", "reached": ["Enter"]}),
    ("Enter on «Принять»", PLAY_BUTTON, ["Return"], {"history": 2}),
    ("Space on «Принять»", PLAY_BUTTON, ["space"], {"history": 2}),
    ("Escape on a box", BOX, ["Escape"], {"box": None, "focus": "Edit1"}),
    ("Enter on a box", BOX, ["Return"], {"box": None, "focus": "Edit1"}),
    ("Space on a box", BOX, ["space"], {"box": None, "focus": "Edit1"}),
    ("Tab and Shift+Tab stay on a box's OK", BOX, ["Tab", "shift+Tab"], {"box": NEW_GAME, "focus": "BoxOk"}),
    ("F10 chooses the menu", PLAY_ENTRY, ["F10"], {"focus": "N1", "menuOpen": False}),
    ("F10, Down opens it", PLAY_ENTRY, ["F10", "Down"], {"focus": "N2", "menuOpen": True}),
    ("F10, Enter, Up wraps round", PLAY_ENTRY, ["F10", "Return", "Up"], {"focus": "N4", "menuOpen": True}),
    ("F10, Down, Escape steps back to the menu", PLAY_ENTRY, ["F10", "Down", "Escape"],
     {"focus": "N1", "menuOpen": False}),
    ("Escape again, back to the entry", PLAY_ENTRY, ["F10", "Down", "Escape", "Escape"],
     {"focus": "Edit1", "menuOpen": False}),
    ("F10 again, back to the entry", PLAY_ENTRY, ["F10", "F10"], {"focus": "Edit1"}),
    ("F10, Down, Enter: a new game", PLAY_ENTRY, ["F10", "Down", "Return"], {"box": NEW_GAME, "history": 0}),
    ("Alt chooses the menu", PLAY_ENTRY, ["alt"], {"focus": "N1", "menuOpen": False}),
    ("Alt, Down, Down", PLAY_ENTRY, ["alt", "Down", "Down"], {"focus": "N4", "menuOpen": True}),
    ("Alt again, back to the entry", PLAY_ENTRY, ["alt", "alt"], {"focus": "Edit1"}),
    ("Alt, Down, Up, Enter: «Выход»", PLAY_ENTRY, ["alt", "Down", "Up", "Return"], {"formShown": False}),
]


# A chord as the page's markup writes it (aria-keyshortcuts), as xdotool
# names it.
XDOTOOL_MODIFIERS = {"Alt": "alt", "Control": "ctrl", "Shift": "shift", "Meta": "super"}
XDOTOOL_KEYS = {"PageDown": "Next", "PageUp": "Prior", "Enter": "Return", " ": "space", "ArrowUp": "Up",
                "ArrowDown": "Down", "ArrowLeft": "Left", "ArrowRight": "Right"}


def xdotool_chord(chord):
    *modifiers, key = chord.split("+")
    return "+".join([XDOTOOL_MODIFIERS[m] for m in modifiers] + [XDOTOOL_KEYS.get(key, key)])


# The chords the form's description gives, as the page's markup carries
# them: each menu command's shortcut, and the keys that turn the sheets.
DESCRIBED_CHORDS = """
return {
  commands: Array.from(document.querySelectorAll('#N1Menu [role=menuitem][aria-keyshortcuts]'),
                       item => [item.firstElementChild.textContent, item.getAttribute('aria-keyshortcuts')]),
  sheets: document.querySelector('[role=tablist]').dataset.sheetKeys.split(' ').map(entry => entry.split('=')),
  tabs: Array.from(document.querySelectorAll('[role=tab]'), tab => tab.textContent),
};"""
# What a command or a turn of the sheet shows, compared.
EFFECT = ("tab", "box", "menuOpen", "history", "formShown")


class KeysThroughTheWindow(PageTestCase):
    def keys_reach_the_page(self):
        """Until the window takes keys: a window that has not been clicked
        may not, without a window manager to make it the active one."""
        window = xdotool("search", "--onlyvisible", "--class", self.browser.window_class)[0]
        for attempt in range(3):
            self.browser.driver.execute_script(LISTEN)
            xdotool("key", MARKER)
            try:
                self.page.wait_for(lambda: self.browser.driver.execute_script(MARKER_SEEN), "the window to take keys", 2)
                return
            except AssertionError:
                xdotool("mousemove", "--window", window, *map(str, BLANK), "click", "1")
        self.fail("the window takes no keys")

    def start(self, where):
        page, driver = self.page, self.browser.driver
        focus = lambda selector: driver.execute_script(f"document.querySelector('{selector}').focus()")
        if where in (SETTINGS_TABS, SETTINGS_LEVEL):
            focus("[role=tab][aria-selected=true]" if where == SETTINGS_TABS else "input[name=level]:checked")
            return
        page.start_game()
        page.guess("123")
        if page.box_is_open():  # a win, by chance
            page.close_box()
        focus({PLAY_TABS: "[role=tab][aria-selected=true]", PLAY_LIST: "#ListBox1", PLAY_BUTTON: "#Button1",
               PLAY_MENU: "#N1"}.get(where, "#Edit1"))
        if where == BOX:
            page.press(Keys.F2)
            page.wait_for(page.box_is_open, "the box")

    # What the engine's browser window does otherwise than the table says:
    # a case's own row, or None where the window takes the keys from the
    # page altogether (MiniBrowser's Ctrl+Tab moves the window's own focus).
    ENGINE_ROWS = {
        "webkit": {
            "Ctrl+PageDown is the browser's": {"tab": "Настройки", "reached": ["PageDown"]},
            "Ctrl+PageUp is the browser's": {"tab": "Игра", "reached": ["PageUp"]},
            "Ctrl+Tab is the browser's": None,
        },
    }

    def press_in_window(self, where, keys):
        """The page opened afresh and brought to a state, the keys pressed
        through the X server; what it shows then."""
        self.open(file_url(PAGE))
        self.keys_reach_the_page()
        self.start(where)
        self.browser.driver.execute_script("keysSeen.length = 0")
        xdotool("key", *keys, MARKER)
        self.page.wait_for(lambda: self.browser.driver.execute_script(MARKER_SEEN), "the keys to arrive")
        return self.browser.driver.execute_script(SHOWN)

    def test_every_chord_the_form_describes_does_its_work(self):
        """Each chord the page takes from the form's description, read from
        the page itself: a menu command's shortcut does what choosing the
        command does; a sheet's key turns to the sheet it steps to."""
        described = self.browser.driver.execute_script(DESCRIBED_CHORDS)
        self.assertTrue(described["commands"] and described["sheets"])
        for name, chord in described["commands"]:
            with self.subTest(command=name, chord=chord):
                self.open(file_url(PAGE))
                self.start(PLAY_ENTRY)
                self.browser.driver.execute_script(LISTEN)
                self.page.choose_menu_command(name)
                chosen = self.browser.driver.execute_script(SHOWN)
                pressed = self.press_in_window(PLAY_ENTRY, [xdotool_chord(chord)])
                self.assertEqual({what: pressed[what] for what in EFFECT}, {what: chosen[what] for what in EFFECT})
        tabs = described["tabs"]
        for chord, step in described["sheets"]:
            for where, tab in ((PLAY_ENTRY, tabs.index("Игра")), (SETTINGS_LEVEL, tabs.index("Настройки"))):
                with self.subTest(chord=chord, where=where):
                    shown = self.press_in_window(where, [xdotool_chord(chord)])
                    self.assertEqual(shown["tab"], tabs[(tab + int(step)) % len(tabs)])

    def test_every_promised_key(self):
        for name, where, keys, expected in CASES:
            with self.subTest(name, where=where, keys=keys):
                expected = self.ENGINE_ROWS.get(ENGINE, {}).get(name, expected)
                if expected is None:
                    self.skipTest(f"the {ENGINE} window takes {keys} for itself")
                shown = self.press_in_window(where, keys)
                self.assertEqual({what: shown[what] for what in expected}, expected, f"all that was shown: {shown}")
