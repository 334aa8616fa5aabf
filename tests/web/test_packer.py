# SPDX-License-Identifier: MIT
"""The packer puts each part in its place in one pass, so a part that holds a
placeholder's name keeps it as it is, and it refuses a part that would end
its element early."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

WEB = pathlib.Path(__file__).resolve().parents[2] / "web"

PARTS = {
    "style": "body { margin: 0 }\n@WIDE@ { .Form { margin: 16px auto } }\n",
    "layout": "@media (min-width: 480px) {\n.Form{width:464px}\n}\n",
    "markup": '<div class="Form" id="Form1"><h1>Цифрянка</h1><input id="Edit1"><br></div>\n',
    "title": "Tsifryanka\n",
    "compile": "// compiles the core\nvar Core = {};\n",
    "script": "var Page = {};\n",
}


def pack(**changed):
    """Packs the parts, some changed; returns the exit status, what it said
    and the page."""
    with tempfile.TemporaryDirectory(prefix="tsifryanka-pack-") as folder:
        folder = pathlib.Path(folder)
        arguments = [sys.executable, str(WEB / "pack_page.py"), "--template", str(WEB / "page.html.in")]
        for name, text in {**PARTS, **changed}.items():
            (folder / name).write_text(text)
            arguments += ["--" + name, str(folder / name)]
        (folder / "icon").write_bytes(b"\x89PNG")
        (folder / "wasm").write_bytes(b"\0asm\1\0\0\0")
        arguments += ["--icon", str(folder / "icon"), "--wasm", str(folder / "wasm"), "--output", str(folder / "page")]
        done = subprocess.run(arguments, capture_output=True, text=True)
        page = (folder / "page").read_text() if done.returncode == 0 else None
        return done.returncode, done.stderr, page


class Packing(unittest.TestCase):
    def test_a_placeholder_name_inside_a_part_stays_as_it_is(self):
        style = PARTS["style"] + "/* @SCRIPT@ @FORM@ */\n"
        script = PARTS["script"] + "var names = '@STYLE@ @POLICY@ @TITLE@';\n"
        status, said, page = pack(style=style, script=script)
        self.assertEqual(status, 0, said)
        self.assertIn("/* @SCRIPT@ @FORM@ */", page)
        self.assertIn("var names = '@STYLE@ @POLICY@ @TITLE@';", page)
        self.assertEqual((page.count("<script"), page.count("<style>"), page.count('id="Form1"')), (3, 1, 1))
        self.assertIn('<script type="text/plain" id="CoreWasm">AGFzbQEAAAA=</script>', page)
        self.assertIn("<title>Tsifryanka</title>", page)
        self.assertIn("@media (min-width: 480px) { .Form { margin: 16px auto } }", page)

    def test_a_part_that_would_end_its_element_early_is_refused(self):
        cases = [
            # part, its text
            ("style", "body { margin: 0 }\n/* </style><script>alert(1)</script> */\n@WIDE@ {}\n"),
            ("style", "@WIDE@ {}\n/* </STYLE */\n"),
            ("script", "var end = '</script>';\n"),
            ("script", "var end = '</Script ';\n"),
            ("script", "var opening = '<!--<script>';\n"),
            ("compile", "var end = '</script>';\n"),
            ("title", "Tsifryanka</title><script>\n"),
            ("markup", '<div class="Form"></div></body><p>after the page</p>\n'),
            ("markup", '<div class="Form"><span></div>\n'),
            ("markup", '<div class="Form">\n'),
        ]
        for part, text in cases:
            with self.subTest(part=part, text=text):
                status, said, page = pack(**{part: text})
                self.assertNotEqual(status, 0)
                self.assertIn(part, said)


if __name__ == "__main__":
    unittest.main()
