#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Packs the page into one self-contained HTML file: the form's markup and
layout, the style, the script with its WebAssembly inlined, the icon as a
data: address, and a Content-Security-Policy that allows exactly that script
and that style by their hashes."""

import argparse
import base64
import hashlib
import pathlib
import re


def digest(text: str) -> str:
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def main() -> None:
    arguments = argparse.ArgumentParser(description=__doc__)
    for name in ("template", "style", "layout", "markup", "title", "icon", "script", "wasm", "output"):
        arguments.add_argument("--" + name, type=pathlib.Path, required=True)
    given = arguments.parse_args()

    layout = given.layout.read_text()
    wide_screen = re.match(r"@media ([^{]+?) \{", layout)
    if not wide_screen:
        raise SystemExit(f"{given.layout}: no @media rule for the form's size")
    style = given.style.read_text().replace("@WIDE@", "@media " + wide_screen.group(1)) + layout

    wasm = base64.b64encode(given.wasm.read_bytes()).decode()
    # The core's bytes go in as the module's binary: emscripten then neither
    # fetches nor reads anything. The browser's own base64 decoder goes
    # straight to bytes; where there is none, a plain loop over atob's string
    # is several times faster than Uint8Array.from with a function per byte.
    script = (
        'var Module={wasmBinary:function(t){if(Uint8Array.fromBase64)return Uint8Array.fromBase64(t);'
        't=atob(t);for(var b=new Uint8Array(t.length),i=0;i<t.length;++i)b[i]=t.charCodeAt(i);return b}'
        '("' + wasm + '")};\n'
        + given.script.read_text()
    )
    if re.search(r"</script", script, re.IGNORECASE):
        raise SystemExit("the script holds </script and cannot be inlined")

    policy = "; ".join([
        "default-src 'none'",
        f"script-src {digest(script)} 'wasm-unsafe-eval'",
        f"style-src {digest(style)}",
        "img-src data:",
        "base-uri 'none'",
        "form-action 'none'",
    ])
    page = given.template.read_text()
    for placeholder, value in (
        ("@POLICY@", policy),
        ("@TITLE@", given.title.read_text().strip()),
        ("@ICON@", base64.b64encode(given.icon.read_bytes()).decode()),
        ("@STYLE@", style),
        ("@FORM@", given.markup.read_text().strip()),
        ("@SCRIPT@", script),
    ):
        page = page.replace(placeholder, value, 1)
    given.output.write_text(page)
    print(f"{given.output.name}: {len(page.encode())} bytes ({len(page.encode()) / 1024:.1f} KB)")


if __name__ == "__main__":
    main()
