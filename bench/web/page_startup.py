#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Time from navigation until the game's page can take a guess (the core
loaded and the form built: the page's "tsifryanka-ready" mark), in headless
Chromium, against a static page with the same markup and style and no
script (until its load event ends). Runs take turns; prints medians.

Usage: page_startup.py PAGE [runs of each, default 30]"""

import pathlib
import re
import statistics
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
from page_driver import Browser, file_url  # noqa: E402

TIMES = """
    const navigation = performance.getEntriesByType('navigation')[0];
    const ready = performance.getEntriesByName('tsifryanka-ready')[0];
    const paint = performance.getEntriesByName('first-contentful-paint')[0];
    return {ready: ready ? ready.startTime : navigation.loadEventEnd,
            parsed: navigation.domInteractive, paint: paint ? paint.startTime : null};"""


def static_copy(page: pathlib.Path, folder: pathlib.Path) -> pathlib.Path:
    """The page without its script (nor the script's hash in its policy)."""
    text = page.read_text()
    text = re.sub(r"<script>.*?</script>", "", text, flags=re.DOTALL)
    text = re.sub(r"script-src [^;]*; ", "", text)
    static = folder / "static.html"
    static.write_text(text)
    return static


def load(browser, url, ready):
    driver = browser.driver
    driver.get("about:blank")
    driver.get(url)
    page_ready = f"return document.readyState === 'complete' && ({ready})"
    deadline = 200
    while not driver.execute_script(page_ready):
        deadline -= 1
        if deadline == 0:
            raise SystemExit(f"{url} never became ready")
    return driver.execute_script(TIMES)


def main():
    page = pathlib.Path(sys.argv[1]).resolve()
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    with tempfile.TemporaryDirectory() as folder, Browser() as browser:
        static = static_copy(page, pathlib.Path(folder))
        pages = {
            "game": (file_url(page), "document.documentElement.hasAttribute('data-ready')"),
            "static": (file_url(static), "true"),
        }
        for name, (url, ready) in pages.items():  # one unmeasured load of each
            load(browser, url, ready)
        times = {name: [] for name in pages}
        for _ in range(runs):
            for name, (url, ready) in pages.items():
                times[name].append(load(browser, url, ready))
        print(f"{runs} runs of each, taking turns; medians in milliseconds from navigation")
        print(f"{'page':8} {'parsed':>8} {'painted':>8} {'ready':>8}")
        medians = {}
        for name, runs_of_page in times.items():
            medians[name] = {key: statistics.median(run[key] for run in runs_of_page if run[key] is not None)
                             for key in ("parsed", "paint", "ready")}
            m = medians[name]
            print(f"{name:8} {m['parsed']:8.1f} {m['paint']:8.1f} {m['ready']:8.1f}")
        ratio = medians["game"]["ready"] / medians["static"]["ready"]
        # Each game run beside the static run that followed it: a machine
        # whose load drifts moves both alike.
        paired = statistics.median(game["ready"] / static["ready"]
                                   for game, static in zip(times["game"], times["static"]))
        print(f"ready: game / static = {ratio:.2f} (target at most 1.2); "
              f"median of the runs' own ratios {paired:.2f}")
        print(f"page size: {page.stat().st_size} bytes")


if __name__ == "__main__":
    main()
