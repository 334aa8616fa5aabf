#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Checks that the README and docs/ stay true to the tree and the builds.

    docs_check.py names ROOT
        Every file, function and test name written in backticks in README.md
        and docs/*.md exists in the tree (a file by its path or its name, a
        name as a word of the tree's own files, the pages themselves left
        out), and every source file of the core and the front ends is named
        in docs/architecture.md.

    docs_check.py figures ROOT --qt PROGRAM [--strip STRIP] [--windows EXE] [--web PAGE]
        Every size and count the README gives is within 10 % of what the
        builds measure, or is given as a range with its date
        ("160 to 180 KB (2026-12-17)"). The Qt program is measured
        stripped, as its package holds it; the Windows program and the page
        are by default those of the test command's folders
        (TSIFRYANKA_WINDOWS_BUILD, TSIFRYANKA_WEB_BUILD) or of build-windows/
        and build-web/.
"""

import argparse
import fnmatch
import os
import functools
import re
import subprocess
import sys
import tempfile

PAGES_GLOB = ("README.md", "docs")
SKIPPED_FOLDERS = {".git", ".cache", "node_modules", "__pycache__", ".hypothesis", "dist"}
# Written in backticks, but not of the tree, each for its reason.
NOT_OF_THE_TREE = {
    "cifry.html": "a name a player may give the page",
    "games/": "the folder the program is installed into",
    "reprotest": "a tool the release notes compare with, not one they use",
    "faketime": "a tool the release notes compare with, not one they use",
    "pointerdown": "a browser's own event the page does not listen for, and why",
    "WebAssembly.compileStreaming": "a browser's own call the page does not make, and why",
    "DecompressionStream": "a browser's own call the page does not make, and why",
    "MOZ_PROFILER_STARTUP": "Firefox's own setting its profiles of the page were taken with",
    "MOZ_PROFILER_SHUTDOWN": "Firefox's own setting its profiles of the page were taken with",
    "UnsuppressAndInvalidate": "a marker in Firefox's profiles of the page",
    "ScriptCompileMainThread": "a marker in Firefox's profiles of the page",
    "layout.frame_rate": "Firefox's own setting, tried while measuring",
    "RadioButton7": "the worked example's seventh level, tried on a throwaway branch",
    "HOME": "the shell's own variable",
    "PATH": "the shell's own variable",
}
# Files that a build or the system makes: named in the pages, never in the tree.
# The Debian 13 run's kept root and its copy of the tree are made by that
# run; the package's own paths are made by the package; a machine's own
# settings under /etc (its apt sources, say) differ from machine to machine,
# and a run inside a fresh root has none of the host's.
MADE_ELSEWHERE = re.compile(r"^(build[\w-]*/|dist/|/tmp/|/home/|/proc\b|~/\.cache/|/root/|usr/|/etc/)|1\.0\.0|\.(o|dll)$")
EXTENSIONS = ("cpp", "h", "py", "sh", "js", "cmake", "md", "css", "rc", "in", "txt", "json", "png", "svg",
              "ui", "xml", "html", "exe", "deb", "gz", "desktop", "supp")
COMMANDS = {"bash", "ctest", "cmake", "python3", "grep", "git", "gzip", "random_play_qt", "cpack", "sudo"}
NAMED_FOLDERS = ("game", "qt", "windows", "web")
SOURCE_EXTENSIONS = (".cpp", ".h", ".js", ".py", ".css", ".rc", ".html.in", ".cmake")


def tree_files(root):
    found = []
    for folder, folders, files in os.walk(root):
        folders[:] = [f for f in folders if f not in SKIPPED_FOLDERS and not f.startswith("build")]
        found += [os.path.relpath(os.path.join(folder, f), root) for f in files]
    return sorted(found)


def pages(root):
    yield "README.md"
    for name in sorted(os.listdir(os.path.join(root, "docs"))):
        if name.endswith(".md"):
            yield os.path.join("docs", name)


def spans_of(text):
    """The backtick spans of a page, outside its indented code blocks, in order."""
    prose = "\n".join(line for line in text.split("\n") if not line.startswith("    "))
    return [" ".join(span.split()) for span in re.findall(r"`([^`]+)`", prose)]


class Tree:
    def __init__(self, root):
        self.root = root
        self.files = tree_files(root)
        self.folders = {os.path.dirname(f) + "/" for f in self.files}
        for folder in list(self.folders):
            while folder.count("/") > 1:
                folder = folder[:folder[:-1].rindex("/") + 1]
                self.folders.add(folder)
        self.names = {os.path.basename(f) for f in self.files}
        self.texts = {}
        for f in self.files:
            if f.endswith(".md") or f.endswith(".png"):
                continue
            try:
                with open(os.path.join(root, f), encoding="utf-8") as source:
                    self.texts[f] = source.read()
            except (UnicodeDecodeError, OSError):
                pass
        self.words = set()
        for text in self.texts.values():
            self.words.update(re.findall(r"\w+", text))

    def has_path(self, path, page):
        if path.startswith("/"):
            return os.path.exists(path)
        pattern = re.sub(r"<[^>]*>", "*", path)
        near = os.path.normpath(os.path.join(os.path.dirname(page), pattern))
        for candidate in (pattern, near):
            if candidate.endswith("/"):
                if any(fnmatch.fnmatch(folder, candidate) or folder.endswith("/" + candidate)
                       for folder in self.folders):
                    return True
            elif any(fnmatch.fnmatch(f, candidate) or fnmatch.fnmatch(f, "*/" + candidate) for f in self.files):
                return True
        return "/" not in pattern and any(fnmatch.fnmatch(n, pattern) for n in self.names)

    def has_name(self, name, open_end=False):
        """A word of the tree, or a test name CMake makes in a loop
        (web_${suite}_${engine} over lists holding play and chromium), each
        of the loop's values a word of the tree, or such a name up to one of
        its parts (web_play, for all its engines); a name ending in N stands
        for any number (RadioButtonN); with open_end, the start of such a
        name (web_play_ of web_play_*)."""
        if name in self.words:
            return True
        if name.endswith("N") and any(re.fullmatch(re.escape(name[:-1]) + r"\d+", w) for w in self.words):
            return True
        return any(self._made_by(name, re.split(r"(\$\{\w+\})", pattern), open_end)
                   for pattern in self.loop_names)

    @functools.cached_property
    def loop_names(self):
        return {m for text in self.texts.values() for m in re.findall(r"\w*(?:\$\{\w+\}\w*)+", text)}

    def _made_by(self, name, pieces, open_end):
        """Whether name is the pattern's pieces, each ${variable} a word."""
        if not pieces:
            return name == ""
        piece, rest = pieces[0], pieces[1:]
        if name == "" and piece.startswith("_"):
            return True  # the loop's name for all its tests (web_play)
        if not piece.startswith("${"):
            if name.startswith(piece):
                return self._made_by(name[len(piece):], rest, open_end)
            return open_end and name != "" and piece.startswith(name) or open_end and name == ""
        if name == "":
            return open_end
        return any(name[:end] in self.words and self._made_by(name[end:], rest, open_end)
                   for end in range(1, len(name) + 1))


def looks_like_path(span):
    return "/" in span or re.search(r"\.(" + "|".join(EXTENSIONS) + r")$", span)


def check_span(tree, span, page, previous):
    """What is wrong with one span, or None."""
    if span in NOT_OF_THE_TREE or not re.search("[A-Za-z]", span):
        return None
    if span.startswith(("<", '"', "#", "{", "data:", "text/")) or "=" in span and not span.startswith("-D"):
        return None
    if span.startswith("-D"):
        option = re.match(r"-D(\w+)", span).group(1)
        return None if tree.has_name(option) else f"no option {option}"
    if " " in span:
        words = span.split()
        if words[0] not in COMMANDS:
            return None
        for word in words[1:]:
            if looks_like_path(word) and re.match(r"(scripts|tests|cmake|docs|game|qt|windows|web|resources)/",
                                                  word):
                if not tree.has_path(word, page):
                    return f"no file {word}"
        return None
    if span.startswith("-"):
        return None
    if looks_like_path(span):
        if MADE_ELSEWHERE.search(span) or tree.has_path(span, page) or tree.has_path(span + "/", page):
            return None
        spelt = (span, span.replace(".", r"\."))  # or in a pattern
        if span.endswith(".h") and any(s in text for text in tree.texts.values() for s in spelt):
            return None  # a system header, which the tree includes or keeps out of the core
        return f"no file {span}"
    if span in tree.names or tree.has_path(span + "/", page):
        return None  # a file or a folder without an extension
    if not re.fullmatch(r"[A-Za-z_][\w]*(?:(?:::|\.)[\w*~]+)*(?:\(.*\))?\*?", span):
        return None
    name = re.sub(r"\(.*\)$", "", span)
    if name.startswith("_"):
        # The end of names: Qt Test's `_data()`, or `screen_reader_game_by_ear_qt`
        # and `_web`, the same name with another end.
        if any(word.endswith(name) and word != name for word in tree.words):
            return None
        if previous:
            name = re.sub(r"_[^_]*$", "", previous) + name
    for part in re.split(r"::|\.", name):
        part = part.rstrip("*")
        if part and not part.isdigit() and not tree.has_name(part, open_end=span.endswith("*")):
            return f"no name {part}" + (f" (of {span})" if part != span else "")
    return None


def check_names(root):
    tree = Tree(root)
    failures = []
    for page in pages(root):
        with open(os.path.join(root, page), encoding="utf-8") as text:
            spans = spans_of(text.read())
        previous = None
        for span in spans:
            wrong = check_span(tree, span, page, previous)
            if wrong:
                failures.append(f"{page}: `{span}`: {wrong}")
            if re.fullmatch(r"[^\W_]\w*", span):
                previous = span
    with open(os.path.join(root, "docs", "architecture.md"), encoding="utf-8") as text:
        named = set(spans_of(text.read()))
    for f in tree.files:
        if f.split("/")[0] in NAMED_FOLDERS and f.endswith(SOURCE_EXTENSIONS):
            # A header goes with its source file.
            if f.endswith(".h") and os.path.exists(os.path.join(root, f[:-2] + ".cpp")):
                f = f[:-2] + ".cpp"
            if os.path.basename(f) not in named and f not in named:
                failures.append(f"docs/architecture.md: {f} is not named in the folder table")
    return failures


NUMBER_WORDS = {"one": 1, "two": 2, "three": 3, "four": 4, "five": 5, "six": 6, "seven": 7, "eight": 8,
                "nine": 9, "ten": 10}
UNITS = {"bytes": 1, "KB": 1000, "MB": 1000 ** 2}
SIZE = re.compile(r"(?P<low>\d[\d,]*(?:\.\d+)?)(?: to (?P<high>\d[\d,]*(?:\.\d+)?))? ?(?P<unit>bytes|KB|MB)\b"
                  r"(?P<dated>[^.]{0,40}?\(\d{4}-\d\d-\d\d\))?")
# Which build a paragraph's sizes are of, by the words it opens with.
PARAGRAPH_OF = {"**Linux.**": "qt", "**Windows.**": "windows", "**Browser.**": "web"}


def stripped_size(program, strip):
    with tempfile.TemporaryDirectory() as folder:
        stripped = os.path.join(folder, "stripped")
        subprocess.run([strip, "-o", stripped, program], check=True)
        return os.path.getsize(stripped)


def counts(root):
    """What the README counts, as the tree has it."""
    with open(os.path.join(root, "game", "levels.h"), encoding="utf-8") as levels:
        level_count = int(re.search(r"std::array<Level, (\d+)> kLevels", levels.read()).group(1))
    # The release's files: each copied or written into dist/ by the release
    # script, beside the checksums.
    with open(os.path.join(root, "scripts", "release.sh"), encoding="utf-8") as release:
        artefacts = [line for line in release if re.search(r'(\bcp\b.*|>)"\$dist/', line) and "SHA256SUMS" not in line]
    return {"levels": level_count, "files": len(artefacts)}


def within(claimed, measured):
    return abs(claimed - measured) <= 0.1 * measured


def check_figures(root, builds, strip):
    measured = {"qt": stripped_size(builds["qt"], strip), "windows": os.path.getsize(builds["windows"]),
                "web": os.path.getsize(builds["web"])}
    counted = counts(root)
    with open(os.path.join(root, "README.md"), encoding="utf-8") as text:
        readme = text.read()
    failures = []
    for paragraph in re.split(r"\n\s*\n", readme):
        if paragraph.startswith(("    ", "|", "!")):
            continue
        flat = " ".join(paragraph.split())
        build = next((b for opening, b in PARAGRAPH_OF.items() if flat.startswith(opening)), None)
        for size in SIZE.finditer(flat):
            if size.group("high") and size.group("dated"):
                continue
            claimed = float(size.group("low").replace(",", "")) * UNITS[size.group("unit")]
            if size.group("high"):
                failures.append(f"README.md: {size.group(0)!r}: a range needs its date")
            elif build is None:
                failures.append(f"README.md: {size.group(0)!r}: a size of no build the check measures; "
                                "give it as a range with its date")
            elif not within(claimed, measured[build]):
                failures.append(f"README.md: {size.group(0)!r}: the {build} build measures "
                                f"{measured[build]:,} bytes")
        for count in re.finditer(r"\b(" + "|".join(NUMBER_WORDS) + r"|\d+) (levels|files)\b", flat, re.I):
            number = count.group(1).lower()
            claimed = NUMBER_WORDS.get(number) or int(number)
            thing = count.group(2)
            if claimed != counted[thing]:
                failures.append(f"README.md: {count.group(0)!r}: the tree has {counted[thing]} {thing}")
    print("measured:", ", ".join(f"{b} {n:,} bytes" for b, n in measured.items()),
          "; counted:", ", ".join(f"{n} {t}" for t, n in counted.items()))
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("what", choices=["names", "figures"])
    parser.add_argument("root")
    parser.add_argument("--qt")
    parser.add_argument("--strip", default="strip")
    parser.add_argument("--windows")
    parser.add_argument("--web")
    options = parser.parse_args()
    folders = {"windows": os.environ.get("TSIFRYANKA_WINDOWS_BUILD") or os.path.join(options.root, "build-windows"),
               "web": os.environ.get("TSIFRYANKA_WEB_BUILD") or os.path.join(options.root, "build-web")}
    options.windows = options.windows or os.path.join(folders["windows"], "Tsifryanka.exe")
    options.web = options.web or os.path.join(folders["web"], "Tsifryanka.html")
    if options.what == "names":
        failures = check_names(options.root)
    else:
        builds = {"qt": options.qt, "windows": options.windows, "web": options.web}
        missing = [f"{b}: {p}" for b, p in builds.items() if not p or not os.path.isfile(p)]
        if missing:
            print("no build to measure:", "; ".join(missing), file=sys.stderr)
            return 1
        failures = check_figures(options.root, builds, options.strip)
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
