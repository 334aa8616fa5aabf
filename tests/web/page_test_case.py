# SPDX-License-Identifier: MIT
"""A test case with one browser for the whole file, of the engine
TSIFRYANKA_ENGINE names, and the page opened afresh for each test; after
each test the browser's console must hold no error, warning or policy
violation."""

import os
import pathlib
import unittest

from page_driver import Browser, file_url, problems

PAGE = pathlib.Path(os.environ.get("TSIFRYANKA_PAGE", "build-web/Tsifryanka.html"))


_browser = None


def setUpModule(headless=True):
    """Starts the file's one browser; a test file calls it from its own
    setUpModule (or imports it under that name)."""
    global _browser
    _browser = Browser(headless=headless)


def tearDownModule():
    _browser.quit()


class PageTestCase(unittest.TestCase):
    @property
    def browser(self):
        return _browser

    def setUp(self):
        self.browser.console()  # what an earlier test left is its own
        self.page = self.open(file_url(PAGE))

    def tearDown(self):
        self.assertEqual(problems(self.browser.console()), [])

    def open(self, url, narrowest=None):
        self.page = self.browser.open(url, narrowest)
        return self.page
