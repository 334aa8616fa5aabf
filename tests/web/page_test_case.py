# SPDX-License-Identifier: MIT
"""A test case with one Chromium for the whole file and the page opened
afresh for each test; after each test the browser's console must hold no
error, warning or policy violation."""

import os
import pathlib
import unittest

from page_driver import Browser, file_url, problems

PAGE = pathlib.Path(os.environ.get("TSIFRYANKA_PAGE", "build-web/Tsifryanka.html"))


class PageTestCase(unittest.TestCase):
    browser = None

    @classmethod
    def setUpClass(cls):
        cls.browser = Browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def setUp(self):
        self.browser.console()  # what an earlier test left is its own
        self.page = self.open(file_url(PAGE))

    def tearDown(self):
        self.assertEqual(problems(self.browser.console()), [])

    def open(self, url):
        self.browser.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.page = self.browser.open(url)
        return self.page
