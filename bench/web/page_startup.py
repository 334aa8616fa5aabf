#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Time from navigation until the game's page can take a guess (the core
loaded and the form built: the page's "tsifryanka-ready" mark), in headless
Chromium, against a static page with the same markup and style and no
script (until its load event ends). Each load follows a blank page; the two
pages take turns, first with the CPU as it is, then slowed 6 times as on a
low-end phone. Prints the machine's load before and after, the share of a
CPU other processes used meanwhile, medians, and the median of each pair's
own ratio with its 25th and 75th percentiles.

Usage: page_startup.py PAGE [runs of each page and CPU, default 30]"""

import os
import pathlib
import statistics
import sys
import tempfile
import time

import trio

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
from page_driver import Browser, file_url, static_copy  # noqa: E402
from devtools import load, page_session  # noqa: E402

# What each CPU speed must reach: the game ready within this ratio of the
# static page.
CPU_TARGETS = ((1, 1.10), (6, 1.15))


def machine_load():
    return " ".join(f"{value:.2f}" for value in os.getloadavg())


def others_cpu_seconds(browser):
    """The processor time used so far by every process but this benchmark
    and its browser, with that of their children that have ended. The
    browser's own processes raise the machine's load while it runs, so the
    load after says little of what else ran beside it; this does."""
    processes = {}
    for entry in pathlib.Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            fields = (entry / "stat").read_text().rsplit(")", 1)[1].split()
        except (OSError, IndexError):
            continue
        # After the name: state, parent, ..., then user, system, children's user, children's system.
        processes[int(entry.name)] = (int(fields[1]), sum(int(value) for value in fields[11:15]))
    ours = {os.getpid(), browser.driver.service.process.pid}
    while True:  # and their descendants
        grown = ours | {pid for pid, (parent, _) in processes.items() if parent in ours}
        if grown == ours:
            break
        ours = grown
    return sum(time for pid, (_, time) in processes.items() if pid not in ours) / os.sysconf("SC_CLK_TCK")


def quartiles(values):
    low, median, high = statistics.quantiles(values, n=4, method="inclusive")
    return low, median, high


async def measure(browser, pages, runs, rate):
    async with page_session(browser.driver) as devtools:
        await devtools.send("Emulation.setCPUThrottlingRate", rate=rate)
        for url in pages.values():  # one unmeasured load of each
            await load(devtools, url)
        times = {name: [] for name in pages}
        for _ in range(runs):
            for name, url in pages.items():
                measured = await load(devtools, url)
                if name == "game" and not measured["hasReadyMark"]:
                    raise SystemExit(f"{url} loaded without becoming ready")
                times[name].append(measured)
        await devtools.send("Emulation.setCPUThrottlingRate", rate=1)
        return times


def report(times, rate, target):
    print(f"CPU {'as it is' if rate == 1 else f'slowed {rate} times'}: medians in milliseconds from navigation")
    print(f"  {'page':8} {'parsed':>8} {'painted':>8} {'ready':>8}")
    medians = {}
    for name, loads in times.items():
        medians[name] = {key: statistics.median(run[key] for run in loads if run[key] is not None)
                         for key in ("parsed", "paint", "ready")}
        m = medians[name]
        print(f"  {name:8} {m['parsed']:8.1f} {m['paint']:8.1f} {m['ready']:8.1f}")
    # Each game load beside the static load that followed it: a machine whose
    # load drifts moves both alike.
    ratios = [game["ready"] / static["ready"] for game, static in zip(times["game"], times["static"])]
    low, paired, high = quartiles(ratios)
    verdict = "met" if paired <= target else "NOT met"
    print(f"  ready, game / static: paired median {paired:.3f} (25th to 75th percentile {low:.3f} to {high:.3f}); "
          f"ratio of the medians {medians['game']['ready'] / medians['static']['ready']:.3f}; "
          f"target at most {target:.2f}: {verdict}")


def main():
    page = pathlib.Path(sys.argv[1]).resolve()
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    load_before = os.getloadavg()[0]
    print(f"machine load (1, 5, 15 minutes) before: {machine_load()}")
    print(f"page: {page.stat().st_size} bytes; {runs} loads of each page at each CPU speed, taking turns")
    with tempfile.TemporaryDirectory() as folder, Browser() as browser:
        static = static_copy(page, pathlib.Path(folder))
        pages = {"game": file_url(page), "static": file_url(static)}
        started, others_before = time.monotonic(), others_cpu_seconds(browser)
        for rate, target in CPU_TARGETS:
            report(trio.run(measure, browser, pages, runs, rate), rate, target)
        others = (others_cpu_seconds(browser) - others_before) / (time.monotonic() - started)
    print(f"machine load (1, 5, 15 minutes) after: {machine_load()}, the browser's own among it")
    print(f"other processes used {others:.0%} of one CPU while it ran")
    if load_before > 1 or others > 0.1:
        print("WARNING: the machine was busy (load above 1 before, or other processes above 10 % of a CPU): "
              "both pages wait for the same busy CPU, which shrinks the ratio; these are not figures of a quiet "
              "machine.")


if __name__ == "__main__":
    main()
