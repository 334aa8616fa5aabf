#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The page's start-up in every engine the page is tested in (Chromium,
Firefox, WebKitGTK), through WebDriver alone, against the same static copy
of its markup and style without script (page_driver.static_copy): time from
navigation to the first paint, and to the page's ready mark (the static
page: the end of its load event), as the page's own performance entries
give them, and to the end of parsing the markup, the first step of where
the time goes. Each load follows a blank page; the pages take turns, each
round starting with the next. Prints
the medians and the median of each pair's own ratio, with its 25th and 75th
percentiles, against each engine's target. Given another build of the page
(the page before a change), loads it in the same turns too and prints its
figures beside, so that a change is measured against the page before in
the same run. WebKitGTK has no headless mode: run this with an X server
(tests/with_x_server.sh).

Usage: engine_startup.py PAGE [loads of each page in each engine, default 20] [PAGE BEFORE]"""

import os
import pathlib
import statistics
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from page_driver import DEADLINE, UNLOADING, Browser, file_url, static_copy  # noqa: E402
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "web"))
from page_startup import machine_load, quartiles  # noqa: E402
from page_trace import PARTS, marked_copy  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

# The most the game's first paint may take, as a share of the static page's.
TARGETS = {"chromium": 1.10, "firefox": 1.25, "webkit": 1.25}

TIMES = """
const navigation = performance.getEntriesByType('navigation')[0];
const ready = performance.getEntriesByName('tsifryanka-ready')[0];
const paint = performance.getEntriesByName('first-contentful-paint')[0];
if (!navigation || !navigation.loadEventEnd || !paint || location.href !== arguments[0])
  return null;
return {parsed: navigation.domInteractive, paint: paint.startTime,
        ready: ready ? ready.startTime : navigation.loadEventEnd, hasReadyMark: !!ready};"""


def load(driver, url):
    wait = lambda deadline, poll: WebDriverWait(driver, deadline, poll_frequency=poll,
                                                ignored_exceptions=UNLOADING)
    driver.get("about:blank")
    wait(DEADLINE, 0.01).until(lambda d: d.execute_script("return location.href") == "about:blank")
    driver.get(url)
    return wait(30, 0.01).until(lambda d: d.execute_script(TIMES, url))


def measure(engine, pages, runs):
    with Browser(engine=engine) as browser:
        for url in pages.values():  # one unmeasured load of each
            load(browser.driver, url)
        times = {name: [] for name in pages}
        # Each round starts one page later, so that each page follows each
        # other as often: a load also pays for putting the page before away
        # (Firefox tears the last document down meanwhile).
        order = list(pages.items())
        for run in range(runs):
            for name, url in order[run % len(order):] + order[:run % len(order)]:
                measured = load(browser.driver, url)
                if name != "static" and not measured["hasReadyMark"]:
                    raise SystemExit(f"{url} loaded without becoming ready")
                times[name].append(measured)
        return times


# The marks of page_trace.py's copy, which every engine keeps as the page's
# performance entries: milliseconds from navigation to each.
MARKS = """
const ready = performance.getEntriesByName('tsifryanka-ready')[0];
if (!ready || location.href !== arguments[0])
  return null;
return Object.fromEntries(performance.getEntriesByType('mark').map(m => [m.name.slice('tsifryanka-'.length), m.startTime]));"""


def parts(engine, url, runs):
    """Where the page's start-up goes in the engine: the spans between the
    marked copy's marks (page_trace.PARTS, but for the script's parsing,
    which only a trace shows), medians in milliseconds."""
    with Browser(engine=engine) as browser:
        driver = browser.driver
        found = []
        for _ in range(runs + 1):
            load(driver, url)
            found.append(WebDriverWait(driver, 30, poll_frequency=0.01).until(lambda d: d.execute_script(MARKS, url)))
        found = found[1:]  # the first load unmeasured
    spans = {"to the page's script": [at["script-start"] for at in found]}
    for name, pairs in PARTS:
        if any(begin == "script" for begin, _ in pairs):
            continue
        spans[name] = [sum(at[end] - at[begin] for begin, end in pairs if begin in at and end in at) for at in found]
    spans["ready, from navigation"] = [at["ready"] for at in found]
    return {name: statistics.median(values) for name, values in spans.items()}


def report(engine, times, game="game"):
    target = TARGETS[engine]
    medians = {name: {key: statistics.median(run[key] for run in times[name]) for key in ("parsed", "paint", "ready")}
               for name in (game, "static")}
    line = f"  {engine:9}"
    for name in medians:
        line += f" {name} {medians[name]['parsed']:5.1f} / {medians[name]['paint']:5.1f} / {medians[name]['ready']:5.1f} ms;"
    for key in ("paint", "ready"):
        ratios = [ours[key] / static[key] for ours, static in zip(times[game], times["static"])]
        low, paired, high = quartiles(ratios)
        line += f" {key} {paired:.3f} ({low:.3f} to {high:.3f})"
    paint = quartiles([g["paint"] / s["paint"] for g, s in zip(times[game], times["static"])])[1]
    print(line + f"; target {target:.2f} for the paint: {'met' if paint <= target else 'NOT met'}")


def main():
    page = pathlib.Path(sys.argv[1]).resolve()
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    before = pathlib.Path(sys.argv[3]).resolve() if len(sys.argv) > 3 else None
    load_before = os.getloadavg()[0]
    print(f"machine load (1, 5, 15 minutes) before: {machine_load()}")
    print(f"{runs} loads of each page in each engine, taking turns; medians from navigation to the markup parsed / "
          "the first paint / ready, "
          "then the paired median ratio game / static with its 25th to 75th percentile")
    with tempfile.TemporaryDirectory() as folder:
        pages = {"game": file_url(page), "static": file_url(static_copy(page, pathlib.Path(folder)))}
        if before:
            pages["before"] = file_url(before)
            print(f"the page before: {before}, loaded in the same turns")
        for engine in TARGETS:
            times = measure(engine, pages, runs)
            report(engine, times)
            if before:
                report(engine, times, "before")
        print("where the game's start-up goes (bench/web/page_trace.py's marked copy), medians in milliseconds:")
        marked = file_url(marked_copy(page, pathlib.Path(folder)))
        found = {engine: parts(engine, marked, runs) for engine in TARGETS}
        print(f"  {'part':44}" + "".join(f" {engine:>9}" for engine in TARGETS))
        for name in found["chromium"]:
            print(f"  {name[:44]:44}" + "".join(f" {found[engine][name]:9.2f}" for engine in TARGETS))
    print(f"machine load (1, 5, 15 minutes) after: {machine_load()}, the browsers' own among it")
    if load_before > 1:
        print("WARNING: the machine was busy (load above 1 before): these are not figures of a quiet machine.")


if __name__ == "__main__":
    main()
