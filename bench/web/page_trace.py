#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Where the game's start-up time goes: DevTools traces of the page loaded
after a blank page, split into parsing its script, decoding the inlined
WebAssembly, starting to compile it, the glue's script, the wait for the
module compiled off the main thread, instantiating it, the glue's start-up,
the page's start (its listeners and FormCreate, up to the ready mark), the
parser's own work on the markup, the frames painted before the ready
mark, and the style and layout before the first paint (and the ready mark),
beside the same for the static page (the same markup without script).
Medians over the loads, in milliseconds.

The page is measured through a copy that marks its steps: a first script,
before the one that compiles the core, times the decoding, the compiling
(its start on the main thread, and when the compiled module is there), the
instantiating and the page's start; the page's script marks its own first
and last statements. The copy's policy allows exactly these three scripts
by their hashes, as the page's allows its two.

Usage: page_trace.py PAGE [loads, default 20] [CPU slowdown, default 1]"""

import pathlib
import re
import statistics
import sys
import tempfile

import trio

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tests" / "web"), str(ROOT / "web")]
from page_driver import Browser, file_url, static_copy  # noqa: E402
from pack_page import digest  # noqa: E402
from devtools import main_thread_events, navigate, page_session, since_commit, trace_load  # noqa: E402

MARKS = """(function () {
  var mark = function (name) { performance.mark('tsifryanka-' + name); };
  var timed = function (object, key, name, then) {
    if (!object[key])
      return;
    var around = function (call) {
      mark(name + '-start');
      var result = call();
      mark(name + '-end');
      if (then)
        then(result);
      return result;
    };
    object[key] = new Proxy(object[key], {
      construct: function (target, args) { return around(function () { return Reflect.construct(target, args); }); },
      apply: function (target, self, args) { return around(function () { return Reflect.apply(target, self, args); }); },
    });
  };
  timed(Uint8Array, 'fromBase64', 'decode');
  timed(WebAssembly, 'compile', 'compile', function (compiled) { compiled.then(function () { mark('compiled'); }); });
  timed(WebAssembly, 'Instance', 'instantiate');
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

# Each part: from one mark to the next (or the sum of several spans); a
# span whose marks are missing counts nothing.
PARTS = (
    ("parsing the page's script", [("script", "script-start")]),
    ("decoding the inlined WebAssembly", [("decode-start", "decode-end")]),
    ("starting to compile it off the main thread", [("compile-start", "compile-end")]),
    ("the glue's script, up to the wait for the module", [("script-start", "script-end")]),
    # Until the page goes on: the compiled module may have come before.
    ("waiting for the module: the rest of the markup, maybe a paint", [("script-end", "instantiate-start")]),
    ("instantiating it", [("instantiate-start", "instantiate-end")]),
    ("the glue's start-up: the C++ constructors, the runtime", [("instantiate-end", "glue-ready")]),
    ("the page's start: listeners and FormCreate", [("glue-ready", "ready")]),
)


def marked_copy(page, folder):
    text = page.read_text()
    compiling = re.search(r"<script>(.*?)</script>", text, flags=re.DOTALL)
    found = re.search(r'<script type="text/plain" id="PageScript">(.*?)</script>', text, flags=re.DOTALL)
    script = ("performance.mark('tsifryanka-script-start');" + found.group(1)
              + ";performance.mark('tsifryanka-script-end');")
    text = (text[:compiling.start()] + "<script>" + MARKS + "</script>" + text[compiling.start():found.start()]
            + '<script type="text/plain" id="PageScript">' + script + "</script>" + text[found.end():])
    hashes = " ".join(digest(part) for part in (MARKS, compiling.group(1), script))
    text = re.sub(r"script-src [^;]*?'wasm-unsafe-eval'", lambda _: f"script-src {hashes} 'wasm-unsafe-eval'",
                  text, count=1)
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
            parts[name] = sum(at[end] - at[begin] for begin, end in spans if begin in at and end in at) / 1000
    ready = at.get("ready", loaded)

    def spent(*names, until=ready):
        return sum(e.get("dur", 0) for e in ours if e["name"] in names and e["ts"] < until) / 1000

    # The parser's own work: tokenizing every byte of the markup, the
    # script's text and the data block's among it, and building the tree.
    parts["parsing the markup, without running the script"] = spent("ParseHTML") - spent("EvaluateScript")
    parts["frames painted before the ready mark"] = sum(
        1 for e in since_commit(ours, url) if e["name"] == "Paint" and e["ts"] < ready)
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
