#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Takes the README's pictures of the page: the form at its size in a wide
window, and the page on a phone, each after a few guesses.

Usage: take_screenshots.py PAGE DOCS_FOLDER"""

import pathlib
import sys

from page_driver import PHONE, Browser, all_misplaced, another_number, file_url


def play_a_little(page):
    page.start_game()
    secret = page.secret()
    for guess in (another_number(secret), all_misplaced(secret)):
        page.guess(guess)


def main():
    page_path, docs = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    with Browser() as browser:
        page = browser.open(file_url(page_path))
        play_a_little(page)
        page.by_id("Form1").screenshot(str(docs / "screenshot-web.png"))

        browser.set_viewport(*PHONE, phone=True)
        page = browser.open(file_url(page_path))
        browser.set_viewport(*PHONE, phone=True)
        play_a_little(page)
        browser.driver.save_screenshot(str(docs / "screenshot-web-phone.png"))


if __name__ == "__main__":
    main()
