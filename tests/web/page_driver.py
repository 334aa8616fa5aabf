# SPDX-License-Identifier: MIT
"""Drives the game's page in headless Chromium through WebDriver, the way a
player and a screen reader see it: controls are found by their role and
accessible name. Shared by the page's tests and anything else that plays it.

    with Browser() as browser:
        page = browser.open(file_url(page_path))
        page.click(page.tab("Игра"))
        page.close_box()
"""

import contextlib
import functools
import http.server
import os
import pathlib
import shutil
import tempfile
import threading

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

# The flags that keep Chromium from reaching out of a machine with no network.
CHROMIUM_FLAGS = (
    "--headless",
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-dev-shm-usage",
)
CHROMIUM = os.environ.get("CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("CHROMEDRIVER", "/usr/bin/chromedriver")
DEADLINE = 10  # seconds to wait for a state that should come at once

# What a form's size window and a phone give the page, in CSS pixels.
WIDE = (1024, 768)
PHONE = (360, 740)


def all_misplaced(secret):
    """A guess in the secret's range with all its digits, none in its place:
    the first rotation that does not start with 0."""
    for shift in range(1, len(secret)):
        rotated = secret[shift:] + secret[:shift]
        if rotated[0] != "0":
            return rotated
    raise ValueError(f"no such guess for {secret}")


def another_number(secret):
    """A number in the secret's range that is not the secret."""
    return str(int(secret) + 1) if secret[-1] != "9" else str(int(secret) - 1)


def file_url(path):
    return pathlib.Path(path).resolve().as_uri()


class Browser:
    """One Chromium with a fresh profile, for one test file: headless, or
    with a window on the X server that DISPLAY names."""

    def __init__(self, size=WIDE, headless=True):
        self.profile = tempfile.mkdtemp(prefix="tsifryanka-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in CHROMIUM_FLAGS:
            if headless or flag != "--headless":
                options.add_argument(flag)
        options.add_argument(f"--user-data-dir={self.profile}")
        options.add_argument(f"--window-size={size[0]},{size[1]}")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        # The page says itself when it is ready (wait_until_ready); WebDriver
        # need not wait for loads after every click.
        options.page_load_strategy = "none"
        self.driver = webdriver.Chrome(options=options, service=Service(executable_path=CHROMEDRIVER))

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.quit()

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def set_viewport(self, width, height):
        """Makes the page's viewport exactly width × height CSS pixels."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < WIDE[0],
        })
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": width < WIDE[0]})

    def open(self, url):
        self.driver.get(url)
        page = Page(self.driver)
        page.wait_until_ready()
        return page

    def console(self):
        """What the page logged since the last call: (level, message) pairs."""
        return [(entry["level"], entry["message"]) for entry in self.driver.get_log("browser")]


class Page:
    """The game's page as a player sees it."""

    def __init__(self, driver):
        self.driver = driver
        self._controls = None

    def wait_until_ready(self):
        """Until the core has loaded and the form is built, and the focus is
        where the page puts it at start (the browser gives it when it first
        lays the page out). While the browser is still swapping the old
        document for the new one, there may be no document element yet."""
        self.wait_for(lambda: self.driver.execute_script(
            "return document.documentElement?.hasAttribute('data-ready')"
            " && document.activeElement !== document.body"), "the page to be ready")

    def wait_for(self, condition, what, deadline=DEADLINE):
        try:
            return WebDriverWait(self.driver, deadline, poll_frequency=0.02).until(lambda _: condition())
        except TimeoutException:
            raise AssertionError(f"waited {deadline} s for {what}") from None

    # Finding controls --------------------------------------------------

    # Where each role's controls are; which one it is, the browser's own
    # accessibility tree says (role and accessible name through WebDriver).
    ROLE_SELECTORS = {
        "button": "button:not([role])",
        "tab": "[role=tab]",
        "menuitem": "[role=menuitem]",
        "textbox": "input[type=text]",
        "radio": "input[type=radio]",
        "listbox": "select",
        "status": "[role=status]",
        "dialog": "dialog",
        "alertdialog": "dialog",
    }

    def control(self, role, name):
        """The shown control with this role and accessible name. Hidden ones
        (a sheet behind another, a closed box) have neither."""
        if self._controls is None:
            self._controls = {}
        if (role, name) not in self._controls:
            for element in self.driver.find_elements(By.CSS_SELECTOR, self.ROLE_SELECTORS[role]):
                if element.accessible_name == name and element.aria_role == role:
                    self._controls[(role, name)] = element
                    break
            else:
                raise AssertionError(f"no {role} named {name!r} is shown")
        return self._controls[(role, name)]

    def tab(self, name):
        return self.control("tab", name)

    def entry(self):
        return self.control("textbox", "Введите вопрос-число:")

    def accept_button(self):
        return self.control("button", "Принять")

    def history(self):
        return self.control("listbox", "Заданые вопросы:")

    def level(self, caption):
        return self.control("radio", caption)

    def menu(self):
        return self.control("menuitem", "Файл")

    def by_id(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    # Reading what the page shows ---------------------------------------

    def state(self):
        """Everything a player sees of the form, read in one go."""
        return self.driver.execute_script("""
            const text = id => document.getElementById(id)?.textContent ?? null;
            const list = document.getElementById('ListBox1');
            const box = document.getElementById('Box');
            return {
              formShown: !!document.getElementById('Form1'),
              selectedTab: document.querySelector('[role=tab][aria-selected=true]')?.textContent ?? null,
              entry: document.getElementById('Edit1')?.value ?? null,
              acceptEnabled: document.getElementById('Button1') ? !document.getElementById('Button1').disabled : null,
              hint: text('Label2'),
              answer: text('Label3'),
              range: text('Label5'),
              history: list ? Array.from(list.options, o => o.text) : null,
              level: document.querySelector('input[name=level]:checked')?.parentElement.textContent ?? null,
              boxOpen: box.open,
            };""")

    def hint_left(self):
        return self.by_id("Label2").value_of_css_property("left")

    def box(self):
        """The open box: caption, text, whether it shows the stop icon."""
        self.wait_for(lambda: self.driver.execute_script("return document.getElementById('Box').open"),
                      "a box to open")
        box = self.by_id("Box")
        shown = self.driver.execute_script("""
            const icon = document.getElementById('BoxIcon');
            return {
              caption: document.getElementById('BoxCaption').textContent,
              text: document.getElementById('BoxText').textContent,
              stop_icon: getComputedStyle(icon).display !== 'none' && icon.getBoundingClientRect().width > 0,
              focus_on_ok: document.activeElement === document.getElementById('BoxOk'),
            };""")
        return {**shown, "role": box.aria_role, "name": box.accessible_name}

    def box_is_open(self):
        return self.driver.execute_script("return document.getElementById('Box').open")

    def close_box(self, how="click"):
        """Closes the open box with its OK button, Enter or Escape."""
        self.wait_for(self.box_is_open, "a box to open")
        if how == "click":
            self.click(self.control("button", "OK"))
        else:
            self.focused().send_keys({"enter": Keys.ENTER, "escape": Keys.ESCAPE}[how])
        self.wait_for(lambda: not self.box_is_open(), "the box to close")

    def focused(self):
        return self.driver.switch_to.active_element

    # Acting --------------------------------------------------------------

    def type_entry(self, text):
        entry = self.entry()
        # Through the value and an input event: send_keys cannot type every
        # character a test wants (a lone leading space it keeps, though).
        self.driver.execute_script(
            "arguments[0].value = arguments[1]; arguments[0].dispatchEvent(new Event('input'))", entry, text)

    def guess(self, text):
        """Types a guess and presses "Принять"."""
        self.type_entry(text)
        self.click(self.accept_button())

    def start_game(self):
        """Enters the play tab (a new game) and closes "Новая игра началась!"."""
        if self.state()["selectedTab"] == "Игра":
            self.click(self.tab("Настройки"))
        self.click(self.tab("Игра"))
        assert self.box()["text"] == "Новая игра началась!"
        self.close_box()

    def secret(self):
        """The secret, as a cheating player learns it; the entry is restored."""
        before = self.entry().get_property("value")
        self.guess("zulbak")
        secret = self.box()["text"]
        self.close_box()
        self.type_entry(before)
        return secret

    def choose_menu_command(self, name):
        self.click(self.menu())
        item = self.control("menuitem", name)
        self.wait_for(item.is_displayed, f"the menu item {name}")
        self.click(item)

    def click(self, element):
        """A real click in the element's middle. (WebElement.click moves the
        pointer there over a quarter of a second each time.)"""
        webdriver.ActionChains(self.driver, duration=0).move_to_element(element).click().perform()

    def tap(self, element):
        """A touch on the element's middle, as a finger gives it."""
        box = self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]", element)
        point = [{"x": box[0], "y": box[1]}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def press(self, *keys):
        """Keys pressed where the focus is."""
        webdriver.ActionChains(self.driver).send_keys(*keys).perform()

    def shift_tab(self):
        webdriver.ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()

    def ctrl(self, key):
        webdriver.ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL).perform()

    def alt(self, key):
        webdriver.ActionChains(self.driver).key_down(Keys.ALT).send_keys(key).key_up(Keys.ALT).perform()


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


@contextlib.contextmanager
def static_server(folder):
    """Serves a folder on 127.0.0.1 at a free port; yields its base address."""
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(_QuietHandler, directory=str(folder)))
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/"
    finally:
        server.shutdown()
        server.server_close()
        thread.join()


def problems(console):
    """The console's errors and warnings, policy violations among them."""
    return [message for level, message in console if level in ("SEVERE", "WARNING")]
