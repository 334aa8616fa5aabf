#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Where the game's start-up time goes: DevTools traces of the page loaded
after a blank page, split into parsing its script, decoding the inlined
WebAssembly, compiling it, instantiating it, the glue's own start-up, the
page's start (its listeners and FormCreate, up to the ready mark), the
parser's own work on the markup, the frames painted before the ready mark,
and the style and layout before the first paint (and the ready mark),
beside the same for the static page (the same markup without script).
Medians over the loads, in milliseconds.

The page is measured through a copy that marks its steps: a first script
times the WebAssembly constructors and the page's start, and the game's
script marks its own first statement and the end of its first line (where
the packing puts the decoding of the WebAssembly). The copy's policy allows
exactly these two scripts by their hashes, as the page's allows its one.

Usage: page_trace.py PAGE [loads, default 20] [CPU slowdown, default 1]"""

import base64
import hashlib
import pathlib
import re
import statistics
import sys
import tempfile

import trio

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
from page_driver import Browser, file_url  # noqa: E402
from devtools import main_thread_events, navigate, page_session, trace_load  # noqa: E402
from page_startup import static_copy  # noqa: E402

MARKS = """(function () {
  var mark = function (name) { performance.mark('tsifryanka-' + name); };
  var timed = function (Original, name) {
    return new Proxy(Original, { construct: function (target, args) {
      mark(name + '-start');
      var made = Reflect.construct(target, args);
      mark(name + '-end');
      return made;
    } });
  };
  WebAssembly.Module = timed(WebAssembly.Module, 'compile');
  WebAssembly.Instance = timed(WebAssembly.Instance, 'instantiate');
  var page;
  Object.defineProperty(window, 'Page', { configurable: true,
    get: function () { return page; },
    set: function (value) {
      var start = value.start;
      value.start = function () { mark('glue-ready'); return start.apply(this, arguments); };
      page = value;
    } });
})();"""

CATEGORIES = ["devtools.timeline", "blink.user_timing", "loading", "v8", "disabled-by-default-v8.compile"]

# Each part: from one mark to the next (or the sum of several spans).
PARTS = (
    ("parsing the script", [("script", "script-start")]),
    ("decoding the inlined WebAssembly", [("script-start", "decoded")]),
    ("compiling it", [("compile-start", "compile-end")]),
    ("instantiating it", [("instantiate-start", "instantiate-end")]),
    ("the glue's start-up", [("decoded", "compile-start"), ("instantiate-end", "glue-ready")]),
    ("the page's start: listeners and FormCreate", [("glue-ready", "ready")]),
)


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def marked_copy(page, folder):
    text = page.read_text()
    found = re.search(r'<script id="PageScript">(.*?)</script>', text, flags=re.DOTALL)
    decoding, rest = found.group(1).split("\n", 1)
    script = "performance.mark('tsifryanka-script-start');" + decoding + "\nperformance.mark('tsifryanka-decoded');\n" + rest
    text = (text[:found.start()] + "<script>" + MARKS + '</script><script id="PageScript">' + script + "</script>"
            + text[found.end():])
    text = re.sub(r"script-src [^;]*?'wasm-unsafe-eval'",
                  lambda _: f"script-src {digest(MARKS)} {digest(script)} 'wasm-unsafe-eval'", text, count=1)
    copy = folder / page.name
    copy.write_text(text)
    return copy


def durations(events, url):
    """The parts of one load, in milliseconds."""
    ours = main_thread_events(events, url)
    start = ours[0]["ts"]  # the navigation's
    loaded = next(e["ts"] for e in ours if e["name"] == "loadEventEnd")
    paint = next((e["ts"] for e in ours if e["name"] == "firstContentfulPaint"), loaded)
    at = {e["name"][len("tsifryanka-"):]: e["ts"] for e in ours if e["name"].startswith("tsifryanka-")}
    parts = {}
    if "script-start" in at:
        at["script"] = max(e["ts"] for e in ours if e["name"] == "EvaluateScript" and e["ts"] < at["script-start"])
        for name, spans in PARTS:
            parts[name] = sum(at[end] - at[begin] for begin, end in spans) / 1000
    ready = at.get("ready", loaded)

    def spent(*names, until=ready):
        return sum(e.get("dur", 0) for e in ours if e["name"] in names and e["ts"] < until) / 1000

    # The parser's own work: tokenizing every byte of the markup, the
    # script's text and the data block's among it, and building the tree.
    parts["parsing the markup, without running the script"] = spent("ParseHTML") - spent("EvaluateScript")
    parts["frames painted before the ready mark"] = sum(1 for e in ours if e["name"] == "Paint" and e["ts"] < ready)
    parts["style and layout until the first paint and the ready mark"] = spent(
        "UpdateLayoutTree", "Layout", until=max(paint, ready))
    parts["ready, from navigation"] = (ready - start) / 1000
    return parts


async def measure(browser, pages, loads, rate):
    async with page_session(browser.driver) as devtools:
        await devtools.send("Emulation.setCPUThrottlingRate", rate=rate)
        for url in pages.values():
            await navigate(devtools, url)
        measured = {name: [] for name in pages}
        for _ in range(loads):
            for name, url in pages.items():
                measured[name].append(durations(await trace_load(devtools, url, CATEGORIES), url))
        return measured


def main():
    page = pathlib.Path(sys.argv[1]).resolve()
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    rate = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    with tempfile.TemporaryDirectory() as folder, Browser() as browser:
        folder = pathlib.Path(folder)
        pages = {"game": file_url(marked_copy(page, folder)), "static": file_url(static_copy(page, folder))}
        measured = trio.run(measure, browser, pages, loads, rate)
    print(f"{page.name}, {page.stat().st_size} bytes; {loads} loads of each, CPU slowed {rate} times; "
          "medians in milliseconds")
    print("| part | game | static page |\n|---|---|---|")
    for part in measured["game"][0]:
        game = statistics.median(load[part] for load in measured["game"])
        static = [load[part] for load in measured["static"] if part in load]
        print(f"| {part} | {game:.2f} | {f'{statistics.median(static):.2f}' if static else '-'} |")


if __name__ == "__main__":
    main()
