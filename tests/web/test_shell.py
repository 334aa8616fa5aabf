# SPDX-License-Identifier: MIT
"""The page as a file: served from disk and from a static server, its title
from its own file name, its icon, its size, its policy, its first paint, and
the narrow screen of a phone."""

import base64
import hashlib
import html.parser
import math
import os
import pathlib
import re
import shutil
import tempfile
import urllib.parse

import trio

from devtools import main_thread_events, page_session, since_commit, trace_load
from page_driver import (PHONE, UNLOADING, all_misplaced, another_number, decoded_png, file_url, static_copy,
                         static_server)
from page_test_case import PAGE, PageTestCase, setUpModule, tearDownModule  # noqa: F401 (one browser for the file)

LARGEST_PAGE = 100 * 1024


class PageParts(html.parser.HTMLParser):
    """The page's addresses, inline scripts, data blocks (scripts of a type
    that is never run) and styles, and attributes a strict policy would
    refuse."""

    def __init__(self):
        super().__init__()
        self.addresses, self.refused, self.policy = [], [], None
        self.scripts, self.data_blocks, self.styles = [], {}, []
        self._text = None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        self.addresses += [value for name, value in attrs.items() if name in ("src", "href", "action", "srcset")]
        self.refused += [f"{tag} {name}" for name in attrs if name.startswith("on") or name == "style"]
        if tag == "meta" and attrs.get("http-equiv", "").lower() == "content-security-policy":
            self.policy = attrs["content"]
        if tag == "style":
            self._text = self.styles
        elif tag == "script" and attrs.get("type", "text/javascript") == "text/javascript":
            self._text = self.scripts
        elif tag == "script":
            self._text = self.data_blocks.setdefault(attrs.get("type"), [])
        else:
            return
        self._text.append("")

    def handle_endtag(self, tag):
        self._text = None

    def handle_data(self, data):
        if self._text is not None:
            self._text[-1] += data


def sha256(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


class TheFile(PageTestCase):
    def test_one_self_contained_file_of_at_most_100_kb(self):
        self.assertLessEqual(PAGE.stat().st_size, LARGEST_PAGE)
        parts = PageParts()
        parts.feed(PAGE.read_text())
        self.assertTrue(parts.addresses)
        self.assertEqual([a for a in parts.addresses if not a.startswith(("data:", "#"))], [])
        # Nothing was fetched: the page made no request of its own.
        self.assertEqual(self.browser.driver.execute_script(
            "return performance.getEntriesByType('resource').map(e => e.name)"), [])

    def test_the_policy_allows_only_the_page_own_scripts_and_style(self):
        parts = PageParts()
        parts.feed(PAGE.read_text())
        directives = {d.split()[0]: d.split()[1:] for d in parts.policy.split(";") if d.strip()}
        # The parser runs the script that compiles the core; the WebAssembly
        # and the page's script are data it never runs, the latter run by
        # the former once the core is compiled.
        wasm, script = parts.data_blocks["text/plain"]
        self.assertEqual(directives, {
            "default-src": ["'none'"],
            "script-src": [sha256(parts.scripts[0]), sha256(script), "'wasm-unsafe-eval'"],
            "style-src": [sha256(parts.styles[0])],
            "img-src": ["data:"],
            "base-uri": ["'none'"],
            "form-action": ["'none'"],
            "require-trusted-types-for": ["'script'"],
            "trusted-types": ["'none'"],
        })
        self.assertEqual((len(parts.scripts), len(parts.styles), parts.refused), (1, 1, []))
        self.assertEqual(base64.b64decode(wasm)[:4], b"\0asm")
        self.assertIn("onRuntimeInitialized", script)
        self.assertEqual(list(parts.data_blocks), ["text/plain"])

    def test_no_string_reaches_a_markup_sink_nor_makes_a_trusted_types_policy(self):
        page = self.page
        page.start_game()
        refused = self.browser.driver.execute_script("""
            const refused = [];
            const attempt = (what, action) => { try { action(); } catch (e) { refused.push(what); } };
            attempt('innerHTML', () => { document.getElementById('Label2').innerHTML = '<b>1</b>'; });
            attempt('a script from text', () => { document.createElement('script').text = '1'; });
            attempt('a policy', () => trustedTypes.createPolicy('page', {createHTML: s => s}));
            return refused;""")
        self.assertEqual(refused, ["innerHTML", "a script from text", "a policy"])
        # Those refusals are the only violations the page reports.
        self.assertTrue(all("Trusted" in message or "trusted" in message
                            for _, message in self.browser.console()))

    def test_the_favicon_is_the_program_icon(self):
        icon = pathlib.Path(os.environ["ICON"]).read_bytes()
        href = self.browser.driver.execute_script("return document.querySelector('link[rel=icon]').href")
        self.assertEqual(href, "data:image/png;base64," + base64.b64encode(icon).decode())

    def test_plays_from_a_static_server(self):
        with static_server(PAGE.parent) as address:
            page = self.open(address + PAGE.name)
            self.assertEqual(self.browser.driver.title, "Tsifryanka")
            page.start_game()
            secret = page.secret()
            page.guess(secret)
            self.assertEqual(page.state()["hint"], "Вы выйграли!")
            self.assertEqual(self.browser.driver.execute_script(
                "return performance.getEntriesByType('resource').length"), 0)
            # Nothing is kept.
            self.assertEqual(self.browser.driver.execute_script(
                "return [document.cookie, localStorage.length, sessionStorage.length]"), ["", 0, 0])


def needs_devtools(test):
    """A test that reaches into the browser through Chromium's DevTools
    protocol, which the other engines do not give."""
    def checked(self):
        if not self.browser.has_devtools:
            self.skipTest(f"{self.browser.name} has no DevTools protocol")
        test(self)
    return checked


# What a player sees and can reach of the form, beside its pixels: the title,
# every control's state, the texts of the form and its box, and the focus.
FORM_STATE = """
const states = Array.from(document.querySelectorAll('input, button, select, [role=tab]'), control =>
  [control.id, control.checked, control.disabled, control.value, control.selectedIndex, control.tabIndex,
   control.getAttribute('aria-selected'), control.closest('[hidden]') === null]);
const shown = Array.from(document.body.children).filter(e => !['SCRIPT', 'TEMPLATE'].includes(e.tagName));
return {title: document.title, states, texts: shown.map(e => e.textContent), focused: document.activeElement.id};"""


def screenshot(driver):
    """The page as painted once its present state is drawn: WebKitGTK gives
    the last frame it painted, which may be older."""
    driver.execute_async_script("requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")
    return driver.get_screenshot_as_png()


class StartUp(PageTestCase):
    def test_the_markup_alone_shows_the_form_as_it_is_once_ready(self):
        # The browser may paint the form while the core compiles, before the
        # page's script has started it: the markup alone, with no script at
        # all, is already the form as the ready page shows it. WebKitGTK
        # draws the close box's slanted bars and the form's shadow one of two
        # ways from one load to the next, either page alike: the two pages
        # must look alike in one of a few loads of each.
        driver = self.browser.driver
        state = driver.execute_script(FORM_STATE)
        ready, markup = [], []
        with tempfile.TemporaryDirectory() as folder:
            address = file_url(static_copy(PAGE, folder))
            for load in range(6):
                if load:
                    self.open(file_url(PAGE))
                ready.append(screenshot(driver))
                driver.get(address)
                # Loaded, and the selected tab focused as the browser first
                # lays the page out (its autofocus).
                self.page.wait_for(lambda: driver.execute_script(
                    "return document.readyState === 'complete' && !document.documentElement.hasAttribute('data-ready')"
                    " && document.activeElement !== document.body"), "the markup alone to load",
                    ignoring=UNLOADING)
                if not load:
                    self.assertEqual(driver.execute_script(FORM_STATE), state)
                markup.append(screenshot(driver))
                if set(ready) & set(markup):
                    return
        differing = [(x, y) for y, (row, other) in enumerate(zip(decoded_png(markup[0]), decoded_png(ready[0])))
                     for x, (pixel, twin) in enumerate(zip(row, other)) if pixel != twin]
        self.fail(f"{len(differing)} pixels differ, the first at {differing[0] if differing else None}")

    @needs_devtools
    def test_the_form_is_first_painted_whole(self):
        # A slow phone's browser would otherwise paint the form half parsed,
        # and lay it out again after: nothing is painted before the parser
        # has passed the whole form and the page's script (the empty
        # template after them, which the expect link waits for). Slowed 12
        # times, the parser stops within the form, and without the link the
        # browser paints there.
        url = file_url(PAGE)
        lines = PAGE.read_text().splitlines()
        page_end = next(number for number, line in enumerate(lines) if 'id="PageEnd"' in line)
        # The template ends the page's body, after the form and the scripts.
        self.assertTrue(self.browser.driver.execute_script(
            "return document.body.lastElementChild === document.getElementById('PageEnd')"))

        async def traced_loads():
            async with page_session(self.browser.driver) as devtools:
                await devtools.send("Emulation.setCPUThrottlingRate", rate=12)
                try:
                    return [main_thread_events(await trace_load(devtools, url, ["devtools.timeline",
                                                                                "blink.user_timing"]), url)
                            for _ in range(3)]
                finally:
                    await devtools.send("Emulation.setCPUThrottlingRate", rate=1)

        for events in trio.run(traced_loads):
            events = since_commit(events, url)
            names = [e["name"] for e in events]
            self.assertIn("tsifryanka-ready", names)
            self.assertIn("Paint", names)
            # The parser's stretches, each from its line to the line it
            # stopped at (counted from 0), the scripts run within them: once
            # at the template's line, it has parsed all before it.
            passed = next(at for at, e in enumerate(events) if e["name"] == "ParseHTML"
                          and e.get("args", {}).get("endData", {}).get("endLine", -1) >= page_end)
            self.assertNotIn("Paint", names[:passed])

    @needs_devtools
    def test_the_game_starts_without_what_the_page_prefers_of_the_browser(self):
        driver = self.browser.driver
        cases = [
            # what the browser lacks or does late, as a script run before the page's own
            ("its own base64 decoder", "delete Uint8Array.fromBase64;"),
            # The page's script runs once the core is compiled, whenever that is.
            ("the core compiled while the page is parsed",
             "WebAssembly.compile = bytes => Promise.resolve(new WebAssembly.Module(bytes));"),
            ("the core compiled as the parsing ends, before the page has loaded",
             "WebAssembly.compile = bytes => new Promise(done => document.addEventListener("
             "'readystatechange', () => done(new WebAssembly.Module(bytes)), {once: true}));"),
            ("the core compiled only after the page was parsed and painted",
             "const compile = WebAssembly.compile;"
             "WebAssembly.compile = bytes => new Promise(done => setTimeout(done, 500)).then(() => compile(bytes));"),
        ]
        for what, script in cases:
            with self.subTest(what):
                added = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": script})
                try:
                    page = self.open(file_url(PAGE))
                    page.start_game()
                    page.guess(page.secret())
                    self.assertEqual(page.state()["hint"], "Вы выйграли!")
                finally:
                    driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", added)


class Title(PageTestCase):
    def test_the_markup_carries_the_title_of_the_page_under_its_own_name(self):
        # Shown before the script runs; the script then has no title to set.
        self.assertEqual(re.search(r"<title>(.*?)</title>", PAGE.read_text()).group(1), "Tsifryanka")

    def test_the_title_comes_from_the_page_file_name(self):
        cases = [
            # file name, address's path in the folder, title
            ("Tsifryanka.html", "Tsifryanka.html", "Tsifryanka"),
            ("cifry.game.html", "cifry.game.html", "cifry"),
            ("CIFRY.Game.html", "CIFRY.Game.html", "Cifry"),
            ("ЦИФРЫ.html", urllib.parse.quote("ЦИФРЫ.html"), "Цифры"),
            ("index.html", "", "Tsifryanka"),
        ]
        folder = pathlib.Path(tempfile.mkdtemp(prefix="tsifryanka-names-"))
        try:
            for name, _, _ in cases:
                shutil.copy(PAGE, folder / name)
            with static_server(folder) as address:
                for name, path, title in cases:
                    for url in ([address + path] + ([file_url(folder / name)] if path else [])):
                        with self.subTest(url=url):
                            page = self.open(url)
                            self.assertEqual(self.browser.driver.title, title)
                            self.assertEqual(page.text(page.by_id("Form1Caption")), "Цифрянка")
                            page.click(page.tab("Игра"))
                            self.assertEqual(page.box()["caption"], title)
                            page.close_box()
                            page.guess("abc")
                            self.assertEqual(page.box()["caption"], title)
                            page.close_box()
        finally:
            shutil.rmtree(folder)


class NarrowScreen(PageTestCase):
    def overflow(self):
        """What sticks out sideways: the page's scrolling width beyond its
        viewport, and every shown element cut off at either side."""
        return self.browser.driver.execute_script("""
            const width = document.documentElement.clientWidth;
            const cut = Array.from(document.querySelectorAll('body *'))
              .filter(e => e.getClientRects().length && e.closest('[hidden]') === null)
              .filter(e => { const r = e.getBoundingClientRect(); return r.width && (r.left < 0 || r.right > width + 0.5); })
              .map(e => e.id || e.tagName);
            return {scroll: document.documentElement.scrollWidth - width, cut};""")

    def test_nothing_is_cut_off_or_scrolls_sideways_on_a_phone(self):
        page = self.open(file_url(PAGE), narrowest=PHONE[0])
        self.browser.set_viewport(*PHONE, phone=True)
        self.assertEqual(self.overflow(), {"scroll": 0, "cut": []})
        page.click(page.level("Очень сложный"))
        self.assertEqual(self.overflow(), {"scroll": 0, "cut": []})
        page.tap(page.tab("Игра"))
        self.assertEqual(page.box()["text"], "Новая игра началась!")
        self.assertEqual(self.overflow(), {"scroll": 0, "cut": []})
        page.tap(page.control("button", "OK"))
        page.wait_for(lambda: not page.box_is_open(), "the box to close")
        secret = page.secret()
        for _ in range(16):
            page.guess(all_misplaced(secret))
        page.guess("9" * 40)
        self.assertIn("is not a valid integer value", page.box()["text"])
        self.assertEqual(self.overflow(), {"scroll": 0, "cut": []})
        page.close_box()
        page.guess(secret)
        self.assertEqual(self.overflow(), {"scroll": 0, "cut": []})
        page.click(page.menu())
        self.assertEqual(self.overflow(), {"scroll": 0, "cut": []})


class WideScreen(PageTestCase):
    def test_every_control_stands_at_its_place_at_the_form_size(self):
        page = self.page
        page.start_game()
        placed = self.browser.driver.execute_script("""
            const at = id => { const e = document.getElementById(id), p = e.offsetParent;
              return [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight, p.id || p.className]; };
            return Object.fromEntries(['PageControl1', 'Edit1', 'GroupBox1', 'ListBox1', 'Button1', 'GroupBox2']
              .map(id => [id, at(id)]));""")
        self.assertEqual(placed, {
            "PageControl1": [8, 8, 441, 273, "ClientArea"],
            "Edit1": [48, 40, 121, 21, "TabSheet1"],
            "GroupBox1": [224, 4, 201, 233, "TabSheet1"],
            "ListBox1": [16, 26, 169, 188, "GroupBox1"],
            "Button1": [72, 72, 75, 25, "TabSheet1"],
            "GroupBox2": [8, 100, 209, 137, "TabSheet1"],
        })
        client = page.by_id("PageControl1").find_element("xpath", "..").size
        self.assertEqual((client["width"], client["height"]), (458, 289))

    def test_the_history_shows_about_14_lines(self):
        page = self.page
        page.start_game()
        other = another_number(page.secret())
        for _ in range(20):
            page.guess(other)
        shown = self.browser.driver.execute_script(
            "const list = arguments[0]; return list.clientHeight / (list.scrollHeight / list.options.length)",
            page.history())
        self.assertEqual(round(shown), 14, shown)

    def test_the_form_is_in_the_font_its_lines_are_measured_in(self):
        # The form's sizes hold for DejaVu Sans Condensed, the font of its
        # text on a machine without Tahoma; a family the machine lacks falls
        # back to the next one, or here to monospace.
        widths = self.browser.driver.execute_script(
            """const list = arguments[0], text = 'Ваши попытки 0123456789', style = getComputedStyle(list);
            const context = document.createElement('canvas').getContext('2d');
            const width = family => { context.font = style.fontSize + ' ' + family; return context.measureText(text).width; };
            return [width(style.fontFamily), width('"DejaVu Sans Condensed", monospace'), width('monospace')];""",
            self.page.by_id("ListBox1"))
        form, condensed, fallback = widths
        self.assertNotEqual(condensed, fallback, "DejaVu Sans Condensed (fonts-dejavu-extra) is not installed")
        self.assertAlmostEqual(form, condensed, delta=0.01, msg=widths)

    def test_the_answer_takes_the_width_of_its_widest_line(self):
        page = self.page
        page.start_game()
        secret = page.secret()
        answer = page.by_id("Label3")
        lines = """
            const range = document.createRange();
            range.selectNodeContents(arguments[0]);
            const rects = Array.from(range.getClientRects()).filter(r => r.width > 0);
            return [arguments[0].getBoundingClientRect().width, Math.max(...rects.map(r => r.width)),
                    new Set(rects.map(r => Math.round(r.top))).size];"""
        self.assertEqual(answer.size["width"], 175)
        page.guess(all_misplaced(secret))
        width, widest, count = self.browser.driver.execute_script(lines, answer)
        self.assertLessEqual(widest, width)
        self.assertGreater(width, widest - 1)
        page.guess(secret)
        win_width, win_widest, win_count = self.browser.driver.execute_script(lines, answer)
        self.assertEqual(win_width, math.ceil(win_widest))
        self.assertGreaterEqual(win_count, 2)
        # Later answers wrap within the win text's narrower width.
        page.guess(all_misplaced(secret))
        later_width, _, later_count = self.browser.driver.execute_script(lines, answer)
        self.assertLessEqual(later_width, win_width)
        self.assertGreaterEqual(later_count, count)
