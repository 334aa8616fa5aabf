#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Packs the page into one self-contained HTML file: the form's markup and
layout, the style, the page's script, the core's WebAssembly inlined as
base64 in a data block with the script that compiles it, the icon as a
data: address, and a Content-Security-Policy that allows exactly those
scripts and that style by their hashes.

Start-up pays for every byte the browser hashes, scans or paints before the
game can take a guess. The WebAssembly sits in a data block (a script of
type text/plain, which is never run), so the browser neither hashes it for
the policy nor hands it to the JavaScript parser. It stands in the head, so
that it compiles off the main thread while the browser parses the form. The
page's script stands after the form as a data block too, which the script
that compiles the core runs once the module is compiled (compile_core.js
says when), so that no browser parses and runs its 25 KB before its first
paint; it instantiates the module, and never compiles it again on the main
thread. The browser may paint meanwhile: the markup is already the form as
the page's start leaves it. The template's expect link keeps the browser
from painting until the parser has reached the empty template after the
page's script, so the form is first drawn whole, in one layout, instead of
half parsed and then again. (Firefox, which has no such link, holds its
first paint back until the page has loaded, or a few milliseconds after its
layout began.) The template stands last, after the page's script too: a
slow phone's browser, whose parser stops on the way, then paints nothing
before the page's script has run as the parsing ends, where the module
compiled meanwhile lets it."""

import argparse
import base64
import hashlib
import html.parser
import pathlib
import re


def digest(text: str) -> str:
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


# What would end an element's text early, were it inside that element: the
# end tag of a raw-text element, for a script also the comment opening that
# puts the parser where a "<script" nests, and for the title any tag at all.
EARLY_ENDS = {
    "style": re.compile(r"</style", re.IGNORECASE),
    "script": re.compile(r"</script|<!--", re.IGNORECASE),
    "title": re.compile(r"</title|<", re.IGNORECASE),
}
VOID_ELEMENTS = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}


class ElementBalance(html.parser.HTMLParser):
    """Finds the first end tag in a piece of markup that closes no element
    the piece opened itself, and so would close one around it."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.open, self.stray = [], None

    def handle_starttag(self, tag, attrs):
        if tag not in VOID_ELEMENTS:
            self.open.append(tag)

    def handle_endtag(self, tag):
        if self.open and self.open[-1] == tag:
            self.open.pop()
        elif self.stray is None:
            self.stray = tag


def refuse_early_ends(markup: str, texts: list) -> None:
    """Stops the build when a part (its name, its element, its text) would
    end its element before its own end."""
    for name, element, text in texts:
        found = EARLY_ENDS[element].search(text)
        if found:
            raise SystemExit(f"the {name} holds {found.group(0)!r} and cannot be inlined")
    balance = ElementBalance()
    balance.feed(markup)
    balance.close()
    if balance.stray or balance.open:
        raise SystemExit(f"the form's markup closes </{balance.stray}> it did not open"
                         if balance.stray else f"the form's markup leaves <{balance.open[-1]}> open")


def main() -> None:
    arguments = argparse.ArgumentParser(description=__doc__)
    for name in ("template", "style", "layout", "markup", "title", "icon", "compile", "script", "wasm", "output"):
        arguments.add_argument("--" + name, type=pathlib.Path, required=True)
    given = arguments.parse_args()

    layout = given.layout.read_text()
    wide_screen = re.match(r"(@media [^{]+?) \{", layout)
    if not wide_screen:
        raise SystemExit(f"{given.layout}: no @media rule for the form's size")
    style = given.style.read_text().replace("@WIDE@", wide_screen.group(1)) + layout

    wasm = base64.b64encode(given.wasm.read_bytes()).decode()
    # Its comments and indentation stay out of the page: it is parsed before
    # the form (the page's own script comes minified by emcc).
    compile_script = "\n".join(line.strip() for line in given.compile.read_text().splitlines()
                                if line.strip() and not line.strip().startswith("//"))
    script = given.script.read_text()
    title = given.title.read_text().strip()
    markup = given.markup.read_text().strip()
    refuse_early_ends(markup, [("style", "style", style), ("script that compiles the core", "script", compile_script),
                              ("script", "script", script), ("title", "title", title)])

    policy = "; ".join([
        "default-src 'none'",
        f"script-src {digest(compile_script)} {digest(script)} 'wasm-unsafe-eval'",
        f"style-src {digest(style)}",
        "img-src data:",
        "base-uri 'none'",
        "form-action 'none'",
        # No script writes markup or script through a string: no sink takes
        # one, and no policy may be made to turn one into markup.
        "require-trusted-types-for 'script'",
        "trusted-types 'none'",
    ])
    values = {
        "POLICY": policy,
        "TITLE": title,
        "ICON": base64.b64encode(given.icon.read_bytes()).decode(),
        "STYLE": style,
        "FORM": markup,
        "SCRIPT": script,
        "COMPILE": compile_script,
        "WASM": wasm,
    }
    # One pass over the template: a value that holds a placeholder's name
    # (a style or a script may) goes in as it is.
    page = re.sub(r"@([A-Z]+)@", lambda found: values[found.group(1)], given.template.read_text())
    given.output.write_text(page)
    print(f"{given.output.name}: {len(page.encode())} bytes ({len(page.encode()) / 1024:.1f} KB)")


if __name__ == "__main__":
    main()
