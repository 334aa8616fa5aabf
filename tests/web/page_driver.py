# SPDX-License-Identifier: MIT
"""Drives the game's page through WebDriver in a browser engine (Chromium,
Firefox or WebKit: TSIFRYANKA_ENGINE), the way a player and a screen reader
see it: controls are found by their role and accessible name. Shared by the
page's tests and anything else that plays it.

    with Browser() as browser:
        page = browser.open(file_url(page_path))
        page.click(page.tab("Игра"))
        page.close_box()
"""

import contextlib
import functools
import http.server
import inspect
import json
import math
import os
import pathlib
import re
import shutil
import struct
import subprocess
import tempfile
import threading
import time
import urllib.parse
import zlib

from selenium import webdriver
from selenium.common.exceptions import TimeoutException, WebDriverException
from selenium.webdriver.chrome.service import Service as ChromeService
from selenium.webdriver.webkitgtk.service import Service as WebKitGTKService
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from marionette import MarionetteExecutor

# The engine the page is driven in: chromium, firefox or webkit.
ENGINE = os.environ.get("TSIFRYANKA_ENGINE", "chromium")
DEADLINE = 10  # seconds to wait for a state that should come at once
DOUBLE_CLICK_TIME = 0.5  # seconds, the most a desktop takes for a double click
# What a script run while the browser swaps documents may meet: WebKit fails
# it when the document it began in unloads.
UNLOADING = (WebDriverException,)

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


def wait_until(driver, condition, what, deadline=DEADLINE, ignoring=()):
    """Polls `condition` until it holds; fails the test, saying `what` it
    waited for, after `deadline` seconds."""
    try:
        return WebDriverWait(driver, deadline, poll_frequency=0.02,
                             ignored_exceptions=ignoring).until(lambda _: condition())
    except TimeoutException:
        raise AssertionError(f"waited {deadline} s for {what}") from None


def static_copy(page, folder):
    """A copy of the page in `folder` without its scripts, the WebAssembly's
    data block among them (nor the scripts' hashes in its policy): its
    markup and style alone, as the browser may paint them before the
    page's script has run."""
    text = pathlib.Path(page).read_text()
    text = re.sub(r"<script\b[^>]*>.*?</script>\n?", "", text, flags=re.DOTALL)
    text = re.sub(r"script-src [^;]*; ", "", text)
    static = pathlib.Path(folder) / "static.html"
    static.write_text(text)
    return static


def decoded_png(data):
    """The pixels of a PNG as WebDriver gives it (8 bits, RGB or RGBA, not
    interlaced): a list of rows of (r, g, b) tuples."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    at, chunks, header = 8, [], None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        at += length + 12
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and colour in (2, 6) and interlace == 0, header
    size = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * size
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - size] if x >= size else 0
            up, corner = previous[x], previous[x - size] if x >= size else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                nearest = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[x] = (line[x] + nearest[2]) & 255
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, size)])
        previous = line
    return rows


def Browser(size=WIDE, headless=True, engine=None):
    """One browser of the engine (ENGINE unless named) with a fresh profile,
    for one test file: headless where the engine can be, or with a window on
    the X server that DISPLAY names."""
    return {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}[engine or ENGINE](size, headless)


# What a page logs, as the tests read it from any engine: (level, message)
# pairs, the levels as Chromium names them.
PROBLEM_LEVELS = ("SEVERE", "WARNING")

# Where an engine gives WebDriver nothing of the page's console, the page
# notes its own errors, warnings and policy violations from when a test
# first asks.
NOTE_PROBLEMS = """
if (!window.pageProblems) {
  window.pageProblems = [];
  addEventListener('error', e => pageProblems.push(['SEVERE', String(e.message)]));
  addEventListener('unhandledrejection', e => pageProblems.push(['SEVERE', 'unhandled: ' + e.reason]));
  document.addEventListener('securitypolicyviolation',
                            e => pageProblems.push(['SEVERE', 'policy violation: ' + e.violatedDirective]));
  for (const [level, name] of [['SEVERE', 'error'], ['WARNING', 'warn']]) {
    const original = console[name];
    console[name] = function (...parts) { pageProblems.push([level, parts.join(' ')]); return original.apply(this, parts); };
  }
}"""


class _Engine:
    """What every engine's browser does; each engine says how."""

    # The narrowest window the engine's browser can have; narrower
    # viewports are given in a frame of that width (see open).
    narrowest_window = 0
    # Whether the engine has a forced-colours mode at all.
    has_forced_colors = True
    # Whether the engine gives its DevTools protocol (traces, scripts run
    # before the page's own).
    has_devtools = False
    name = "?"
    # The X class of its windows, for xdotool.
    window_class = "?"

    def __init__(self, size, headless):
        self.size = size
        self.headless = headless
        self.framed = False
        self.profile_folder = tempfile.mkdtemp(prefix="tsifryanka-browser-")
        self.framing = contextlib.nullcontext()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.quit()

    def open(self, url, narrowest=None):
        """Opens the page and waits until it is ready. A test that will give
        it viewports as narrow as `narrowest` opens it, where the window
        cannot be that narrow, in a frame of a page of its own, as wide as
        the window, and set_viewport sizes that frame."""
        self.reset_viewport()
        # The document before: the new one is ready once it stands in its place.
        self.driver.execute_script("window.leftBehind = true")
        self.framed = narrowest is not None and narrowest < self.narrowest_window
        if self.framed:
            # Served with a page of its own for the frame, from one origin, so
            # that the page takes the focus in its frame as in a window.
            page = pathlib.Path(urllib.parse.unquote(urllib.parse.urlparse(url).path))
            self.framing.__exit__(None, None, None)
            self.framing = framing_server(page.parent, self.size)
            address = self.framing.__enter__()
            self.driver.get(f"{address}{VIEWPORT_PAGE}?{urllib.parse.quote(page.name)}")
            # The frame's first document, a blank one, unloads meanwhile.
            wait_until(self.driver, lambda: self.driver.execute_script(
                "return document.getElementById('Viewport')?.contentDocument?.documentElement"
                "?.hasAttribute('data-ready')"), "the framed page to be ready", ignoring=UNLOADING)
            self.driver.switch_to.frame(self.driver.find_element(By.ID, "Viewport"))
        else:
            self.driver.get(url)
        page = Page(self.driver, self)
        page.wait_until_ready()
        self.page_opened()
        return page

    def page_opened(self):
        pass

    def set_viewport(self, width, height, zoom=1, phone=False):
        """Makes the page's viewport width × height pixels of the window
        at a zoom of `zoom` (so width / zoom CSS pixels wide); as a phone's
        where the engine can show one (its screen and the page's viewport
        meta), else as a window's."""
        if self.framed:
            # The frame as wide at the zoom as the window would be.
            driver = self.driver
            driver.switch_to.default_content()
            driver.execute_script(
                "const frame = document.getElementById('Viewport'); frame.width = arguments[0]; frame.height = arguments[1]",
                width // zoom, height // zoom)
            self.set_zoom(zoom)
            driver.switch_to.frame(driver.find_element(By.ID, "Viewport"))
        else:
            self.set_window_viewport(width, height, zoom, phone)
        shown = self.driver.execute_script("return [innerWidth, innerHeight]")
        # A frame's pixels at a zoom may round down by one.
        assert all(0 <= asked - got <= (zoom != 1) for asked, got in zip([width // zoom, height // zoom], shown)), \
            f"asked for {width // zoom} × {height // zoom}, shown {shown}"

    def set_window_viewport(self, width, height, zoom, phone=False):
        """The window sized so that its viewport is width × height."""
        driver = self.driver
        self.set_zoom(1)
        for _ in range(3):
            inner = driver.execute_script("return [innerWidth, innerHeight]")
            rect = driver.get_window_rect()
            if inner == [width, height]:
                break
            driver.set_window_rect(0, 0, rect["width"] + width - round(inner[0]), rect["height"] + height - round(inner[1]))
        self.set_zoom(zoom)

    def set_zoom(self, zoom):
        assert zoom == 1, f"{self.name} is not zoomed here"

    def reset_viewport(self):
        """The viewport the browser started with, unzoomed, no touch screen."""
        if self.framed:
            self.driver.switch_to.default_content()
            self.framed = False
        self.set_window_viewport(*self.size, 1)

    def tap(self, element):
        """A touch on the element's middle, as a finger gives it."""
        actions = webdriver.ActionChains(self.driver, duration=0)
        actions.w3c_actions = ActionBuilder(self.driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"),
                                            duration=0)
        actions.move_to_element(element).click().perform()

    def force_colors(self, active):
        """A high-contrast theme on or off."""
        raise NotImplementedError(f"{self.name} has no forced colours")

    def console(self):
        """What the page logged since the last call: (level, message) pairs."""
        return [tuple(entry) for entry in self.driver.execute_script(
            "return window.pageProblems ? pageProblems.splice(0) : []")]

    def quit(self):
        try:
            self.stop()
        finally:
            self.framing.__exit__(None, None, None)
            shutil.rmtree(self.profile_folder, ignore_errors=True)

    def stop(self):
        self.driver.quit()


class Chromium(_Engine):
    """Debian's Chromium through its chromedriver; its viewport, touch and
    forced colours emulated through the DevTools protocol."""

    name = "Chromium"
    window_class = "chromium"
    has_devtools = True
    # The flags that keep Chromium from reaching out of a machine with no network.
    FLAGS = (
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
    BINARY = os.environ.get("CHROMIUM", "/usr/bin/chromium")
    DRIVER = os.environ.get("CHROMEDRIVER", "/usr/bin/chromedriver")

    def __init__(self, size, headless):
        super().__init__(size, headless)
        options = webdriver.ChromeOptions()
        options.binary_location = self.BINARY
        for flag in self.FLAGS:
            if headless or flag != "--headless":
                options.add_argument(flag)
        options.add_argument(f"--user-data-dir={self.profile_folder}")
        options.add_argument(f"--window-size={size[0]},{size[1]}")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        # The page says itself when it is ready (wait_until_ready); WebDriver
        # need not wait for loads after every click.
        options.page_load_strategy = "none"
        self.driver = webdriver.Chrome(options=options, service=ChromeService(executable_path=self.DRIVER))

    def set_window_viewport(self, width, height, zoom, phone=False):
        # The browser's zoom shrinks the viewport in CSS pixels and raises
        # the device pixel ratio, as emulated here.
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width // zoom, "height": height // zoom, "deviceScaleFactor": zoom, "mobile": phone})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": phone})

    def reset_viewport(self):
        self.framed = False
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})

    def tap(self, element):
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})
        box = self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]", element)
        point = [{"x": box[0], "y": box[1]}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def force_colors(self, active):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "forced-colors", "value": "active"}] if active else []})

    def console(self):
        return [(entry["level"], entry["message"]) for entry in self.driver.get_log("browser")]


class Firefox(_Engine):
    """Debian's Firefox ESR through Marionette, its own remote protocol
    (marionette.py); its zoom, forced colours and console reached through
    the browser's privileged context."""

    name = "Firefox"
    window_class = "firefox"
    # Headless, its window is no narrower than 500 pixels.
    narrowest_window = 500
    BINARY = os.environ.get("FIREFOX", "/usr/bin/firefox-esr")
    # On top of what Marionette sets for automation itself: a free port,
    # written to the profile; a Russian reader; no first-run pages.
    PREFERENCES = {
        "marionette.port": 0,
        "intl.accept_languages": "ru,en",
        "browser.shell.checkDefaultBrowser": False,
        "browser.startup.page": 0,
        "browser.aboutwelcome.enabled": False,
        "datareporting.policy.dataSubmissionEnabled": False,
        "browser.translations.enable": False,
        "dom.w3c_touch_events.enabled": 1,
        # The page's performance entries to a hundredth of a millisecond, as
        # Chromium gives them, for the start-up benchmark.
        "privacy.reduceTimerPrecision": False,
    }
    # Every page's console message and error, noted in the browser's own
    # context; the browser's own are not the page's.
    NOTE_CONSOLE = """
        if (!window.pageConsole) {
          window.pageConsole = [];
          Services.console.registerListener({observe(message) {
            if (message instanceof Ci.nsIScriptError && !message.isFromChromeContext && message.innerWindowID)
              pageConsole.push([message.flags & Ci.nsIScriptError.warningFlag ? 'WARNING' : 'SEVERE',
                                `${message.sourceName} ${message.lineNumber}: ${message.errorMessage}`]);
          }});
        }"""

    def __init__(self, size, headless):
        super().__init__(size, headless)
        self.profile = os.path.join(self.profile_folder, "profile")
        os.mkdir(self.profile)
        with open(os.path.join(self.profile, "user.js"), "w") as prefs:
            for name, value in self.PREFERENCES.items():
                prefs.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        flags = ["--marionette", "--remote-allow-system-access", "--no-remote", "--profile", self.profile]
        self.process = subprocess.Popen([self.BINARY, *flags, *(["--headless"] if headless else []), "about:blank"],
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = pathlib.Path(self.profile, "MarionetteActivePort")
        WebDriverWait(None, 60, poll_frequency=0.05).until(lambda _: port_file.exists() and port_file.read_text())
        self.executor = MarionetteExecutor(int(port_file.read_text()))
        options = webdriver.FirefoxOptions()
        options.page_load_strategy = "none"
        self.driver = webdriver.Remote(command_executor=self.executor, options=options)
        self.executor.chrome_script(self.NOTE_CONSOLE)
        self.zoom = 1
        self.reset_viewport()

    def stop(self):
        try:
            self.driver.quit()
            self.process.wait(30)
        finally:
            if self.process.poll() is None:
                self.process.kill()
                self.process.wait()

    def set_zoom(self, zoom):
        if zoom != self.zoom:
            self.executor.chrome_script("gBrowser.selectedBrowser.fullZoom = arguments[0]", zoom)
            self.zoom = zoom

    def force_colors(self, active):
        # The colours of the system's theme over the page's, always.
        self.executor.chrome_script(
            "Services.prefs.setIntPref('browser.display.document_color_use', arguments[0])", 2 if active else 0)

    def console(self):
        return [tuple(entry) for entry in self.executor.chrome_script("return pageConsole.splice(0)")]


class WebKit(_Engine):
    """WebKitGTK's MiniBrowser through WebKitWebDriver, in a window on the
    X server (WebKitGTK has no headless mode): its window is no narrower
    than about 447 pixels. WebKit has no forced-colours mode."""

    name = "WebKit"
    window_class = "MiniBrowser"
    narrowest_window = 480
    has_forced_colors = False
    BINARY = os.environ.get("MINIBROWSER", "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser")
    DRIVER = os.environ.get("WEBKITWEBDRIVER", "/usr/bin/WebKitWebDriver")

    def __init__(self, size, headless):
        super().__init__(size, headless)
        options = webdriver.WebKitGTKOptions()
        options.binary_location = self.BINARY
        options.add_argument("--automation")
        options.page_load_strategy = "none"
        # The driver's path: through a service since Selenium 4.10 (Debian
        # 13's), as an argument of its own before (Debian 12's 4.8).
        if "service" in inspect.signature(webdriver.WebKitGTK.__init__).parameters:
            self.driver = webdriver.WebKitGTK(options=options, service=WebKitGTKService(executable_path=self.DRIVER))
        else:
            self.driver = webdriver.WebKitGTK(executable_path=self.DRIVER, options=options)
        self.zoom_steps = 0
        self.window_clicked = False
        self.reset_viewport()

    def page_opened(self):
        self.driver.execute_script(NOTE_PROBLEMS)

    # The browser's own zoom, in its steps of 1.2 times, through its keys on
    # the X server (WebDriver has no command for it): about 2 times is 4
    # steps; its largest, 3 times, is 6, which stands in for more (the
    # frame's width gives the page the width it would have then). The window takes keys once clicked: the first time,
    # where the page shows nothing (a framed page at a zoom is no larger
    # than half the window).
    ZOOM_STEP = 1.2

    def set_zoom(self, zoom):
        steps = min(round(math.log(zoom, self.ZOOM_STEP)), 6)
        if steps == self.zoom_steps:
            return
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", self.window_class],
                                check=True, capture_output=True, text=True).stdout.split()[0]
        click = []
        if not self.window_clicked:
            rect = self.driver.get_window_rect()
            click = ["mousemove", "--window", window, str(rect["width"] - 4), str(rect["height"] - 4), "click", "1"]
            self.window_clicked = True
        subprocess.run(["xdotool", *click, "key", "ctrl+0", *["ctrl+plus"] * steps], check=True, capture_output=True)
        self.zoom_steps = steps
        # Until the window's page shows the zoom.
        width = self.driver.get_window_rect()["width"]
        WebDriverWait(self.driver, DEADLINE, poll_frequency=0.02).until(lambda driver: abs(
            driver.execute_script("return top.innerWidth") - width / self.ZOOM_STEP ** steps) < 2)


class Page:
    """The game's page as a player sees it."""

    def __init__(self, driver, browser):
        self.driver = driver
        self.browser = browser
        self._controls = None
        self._last_click = (None, None, 0)

    def wait_until_ready(self):
        """Until the core has loaded and the form is built, and the focus is
        where the page puts it at start (the browser gives it when it first
        lays the page out). While the browser is still swapping the old
        document for the new one, there may be no document element yet, or
        the old one still (Browser.open marks its window)."""
        self.wait_for(lambda: self.driver.execute_script(
            "return !window.leftBehind && document.documentElement?.hasAttribute('data-ready')"
            " && document.activeElement !== document.body"), "the page to be ready", ignoring=UNLOADING)

    def reload_by(self, action):
        """Runs an action that reloads the page; waits until it is ready."""
        self.driver.execute_script("window.leftBehind = true")
        action()
        self.wait_until_ready()
        self._controls = None

    def wait_for(self, condition, what, deadline=DEADLINE, ignoring=()):
        return wait_until(self.driver, condition, what, deadline, ignoring)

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
                try:
                    named = element.accessible_name == name and element.aria_role == role
                except WebDriverException:
                    # WebKit computes no name for some hidden elements at all.
                    continue
                if named:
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
        """A real click in the element's middle, where the player sees it:
        on whatever is there, as a mouse clicks. (WebElement.click moves the
        pointer there over a quarter of a second each time, and some
        engines' drivers refuse a click on an element that takes no pointer,
        as the form behind a box does.)"""
        x, y = self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect(); return [int(r.x + r.width / 2), int(r.y + r.height / 2)]"
            .replace("int(", "Math.trunc("), element)
        # Two clicks on one spot within a double click's time are one double
        # click to some engines (WebKitGTK selects a word in an entry).
        last_x, last_y, last_time = self._last_click
        if (last_x, last_y) == (x, y):
            time.sleep(max(0, last_time + DOUBLE_CLICK_TIME - time.monotonic()))
        actions = ActionBuilder(self.driver, duration=0)
        actions.pointer_action.move_to_location(x, y).click()
        actions.perform()
        self._last_click = (x, y, time.monotonic())

    def text(self, element):
        """The element's text as it is shown, line by line, read alike in
        every engine (WebDriver's own element text differs between them)."""
        return self.driver.execute_script("return arguments[0].innerText.trim()", element)

    def tap(self, element):
        self.browser.tap(element)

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


# The page of a framed viewport (Browser.open): the frame shows the file
# its query names, from the same folder.
VIEWPORT_PAGE = "tsifryanka-viewport.html"


def framing_server(folder, size):
    viewport = ("<!DOCTYPE html><style>body { margin: 0 } iframe { display: block; border: 0 }</style>"
                f"<iframe id=Viewport width={size[0]} height={size[1]}></iframe>"
                "<script>document.getElementById('Viewport').src = location.search.slice(1)</script>").encode()

    class Handler(_QuietHandler):
        def do_GET(self):
            if not self.path.startswith("/" + VIEWPORT_PAGE):
                return super().do_GET()
            self.send_response(200)
            self.send_header("Content-Type", "text/html; charset=utf-8")
            self.send_header("Content-Length", str(len(viewport)))
            self.end_headers()
            self.wfile.write(viewport)

    return static_server(folder, Handler)


@contextlib.contextmanager
def static_server(folder, handler=None):
    """Serves a folder on 127.0.0.1 at a free port; yields its base address."""
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(handler or _QuietHandler, directory=str(folder)))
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
