#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks how the program's files lean on each other, from their includes.

- The core includes nothing of a front end and no toolkit or system header.
- A front end includes nothing of another front end.
- Within the core and each front end, no two modules (a header and its
  source) include each other, directly or round a longer loop, so each front
  end is a straight line from its entry point down to the core.
- Where a front end is split into layers (folders), a lower layer includes
  nothing of a higher one.

Usage: include_layers.py SOURCE_DIR
"""
import pathlib
import re
import sys

CORE = "game"
FRONT_ENDS = ["qt", "windows", "web"]
# Each front end's folders, from the entry point down.
LAYERS = {"qt": ["qt/app", "qt/ui", "qt/boxes"]}
TOOLKIT_HEADER = re.compile(r"^(Q[A-Za-z]*|windows\.h|commctrl\.h|windowsx\.h|emscripten.*)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
SOURCES = {".h", ".hpp", ".cpp", ".c"}


def room_of(path):
    return path.parts[0]


def layer_of(path):
    for rank, folder in enumerate(LAYERS.get(room_of(path), [])):
        if path.as_posix().startswith(folder + "/"):
            return rank
    return None


def main(root):
    root = pathlib.Path(root)
    files = [p.relative_to(root) for room in [CORE, *FRONT_ENDS] if (root / room).is_dir()
             for p in sorted((root / room).rglob("*")) if p.suffix in SOURCES]
    by_name = {}
    for path in files:
        by_name.setdefault(path.name, []).append(path)

    problems = []
    edges = {}  # module -> modules it includes
    for path in files:
        module = path.with_suffix("")
        for bracket, name in INCLUDE.findall((root / path).read_text(encoding="utf-8")):
            if room_of(path) == CORE and bracket == "<" and TOOLKIT_HEADER.match(name):
                problems.append(f"{path}: the core includes the platform's <{name}>")
            # A quoted name is the same room's file where there is one, else the core's.
            targets = by_name.get(pathlib.PurePath(name).name, [])
            same_room = [t for t in targets if room_of(t) == room_of(path)]
            target = (same_room or [t for t in targets if room_of(t) == CORE] or [None])[0]
            if bracket != '"' or target is None:
                continue
            if room_of(path) == CORE and room_of(target) != CORE:
                problems.append(f"{path}: the core includes {target}")
            if room_of(path) != room_of(target) and room_of(target) != CORE:
                problems.append(f"{path}: includes {target}, another front end's")
            above = layer_of(path), layer_of(target)
            if None not in above and above[1] < above[0]:
                problems.append(f"{path}: includes {target}, of a layer above it")
            if target.with_suffix("") != module:
                edges.setdefault(module, set()).add(target.with_suffix(""))

    # Loops among modules, found by a depth-first walk.
    state = {}

    def walk(module, trail):
        state[module] = "open"
        for next_module in sorted(edges.get(module, ())):
            if state.get(next_module) == "open":
                loop = trail[trail.index(next_module):] + [next_module]
                problems.append("modules include each other: " + " -> ".join(str(m) for m in loop))
            elif next_module not in state:
                walk(next_module, trail + [next_module])
        state[module] = "done"

    for module in sorted(edges):
        if module not in state:
            walk(module, [module])

    for problem in problems:
        print(problem)
    print(f"{len(files)} files checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
