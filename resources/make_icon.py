#!/usr/bin/env python3
"""Writes the game's icon from the picture below: MAINICON.ico (32 x 32, 16
colours with a transparency mask) for the Windows build; for the Linux desktop
tsifryanka.svg, the same picture drawn to any size, and its renderings
tsifryanka-N.png at 32, 64, 128 and 256 pixels; icon_pixels.h, the 32 x 32
picture as pixels for the Qt build to show without decoding an image. Run it
again after changing the picture; commit what it writes."""
import pathlib
import struct
import zlib

PALETTE = {  # index: (red, green, blue)
    '.': None,                 # transparent
    'n': (0x1a, 0x2f, 0x6b),   # tile
    'b': (0x0e, 0x1a, 0x40),   # tile border
    'y': (0xff, 0xe0, 0x66),   # digits
    'g': (0x3c, 0xc8, 0x5a),   # a digit in its place
    'r': (0xe8, 0x50, 0x3c),   # a digit elsewhere
    'w': (0xff, 0xff, 0xff),   # highlight
}

PICTURE = """
................................
...bbbbbbbbbbbbbbbbbbbbbbbbbb...
..bnnnnnnnnnnnnnnnnnnnnnnnnnnb..
.bnnwwwwwwwwwwwwwwwwwwwwwwwwnnb.
.bnwnnnnnnnnnnnnnnnnnnnnnnnnnnb.
.bnwnnnnnnnnnnnnnnnnnnnnnnnnnnb.
.bnnnnnnnnnnnnnnnnnnnnnnnnnnnnb.
.bnnnnnyynnnnyyyynnnnyyyynnnnnb.
.bnnnnyyynnnyynnyynnyynnyynnnnb.
.bnnnyyyynnnnnnnyynnnnnnyynnnnb.
.bnnnnnyynnnnnnyynnnnnyyynnnnnb.
.bnnnnnyynnnnnyynnnnnnnnyynnnnb.
.bnnnnnyynnnnyynnnnnnnnnyynnnnb.
.bnnnnnyynnnyynnnnnnyynnyynnnnb.
.bnnnyyyyyynyyyyyynnnyyyynnnnnb.
.bnnnnnnnnnnnnnnnnnnnnnnnnnnnnb.
.bnnnnnnnnnnnnnnnnnnnnnnnnnnnnb.
.bnnnnnnnnnnnnnnnnnnnnnnnnnnnnb.
.bnnnnggggnnnnnnnnnnnnrrrrnnnnb.
.bnnnggggggnnnnnnnnnnrrrrrrnnnb.
.bnnnggggggnnnnnnnnnnrrrrrrnnnb.
.bnnnggggggnnnnnnnnnnrrrrrrnnnb.
.bnnnggggggnnnnnnnnnnrrrrrrnnnb.
.bnnnnggggnnnnnnnnnnnnrrrrnnnnb.
.bnnnnnnnnnnnnnnnnnnnnnnnnnnnnb.
.bnnnnnnnnnnnnnnnnnnnnnnnnnnnnb.
.bnnnnnnnnnnnnnnnnnnnnnnnnnnnnb.
.bnnnnnnnnnnnnnnnnnnnnnnnnnnnnb.
.bnnnnnnnnnnnnnnnnnnnnnnnnnnnnb.
..bnnnnnnnnnnnnnnnnnnnnnnnnnnb..
...bbbbbbbbbbbbbbbbbbbbbbbbbb...
................................
""".split()

SIZE = 32
assert len(PICTURE) == SIZE and all(len(row) == SIZE for row in PICTURE)
COLOURS = [key for key in PALETTE if PALETTE[key]]  # palette order for the ICO


def png(scale: int = 1) -> bytes:
    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

    rows = b''
    for row in PICTURE:
        line = b'\0' + b''.join((bytes(PALETTE[c]) + b'\xff' if PALETTE[c] else b'\0\0\0\0') * scale for c in row)
        rows += line * scale
    header = struct.pack('>IIBBBBB', SIZE * scale, SIZE * scale, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
            + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))


def ico() -> bytes:
    palette = b''.join(bytes(reversed(PALETTE[c])) + b'\0' for c in COLOURS)
    palette += b'\0\0\0\0' * (16 - len(COLOURS))
    pixels = b''   # 4 bits a pixel, rows bottom-up
    mask = b''     # 1 bit a pixel, set where transparent, rows padded to 32 bits
    for row in reversed(PICTURE):
        indices = [COLOURS.index(c) if PALETTE[c] else 0 for c in row]
        pixels += bytes((indices[i] << 4) | indices[i + 1] for i in range(0, SIZE, 2))
        bits = ''.join('1' if PALETTE[c] is None else '0' for c in row)
        mask += int(bits, 2).to_bytes(SIZE // 8, 'big')
    info = struct.pack('<IiiHHIIiiII', 40, SIZE, SIZE * 2, 1, 4, 0, len(pixels) + len(mask), 0, 0, 16, 0)
    image = info + palette + pixels + mask
    directory = struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', SIZE, SIZE, 16, 0, 1, 4, len(image), 22)
    return directory + image


def svg() -> str:
    """One rectangle a run of equal pixels, edges kept sharp at every size."""
    shapes = []
    for y, row in enumerate(PICTURE):
        x = 0
        while x < SIZE:
            end = x
            while end < SIZE and row[end] == row[x]:
                end += 1
            if PALETTE[row[x]]:
                colour = '#%02x%02x%02x' % PALETTE[row[x]]
                shapes.append(f'  <rect x="{x}" y="{y}" width="{end - x}" height="1" fill="{colour}"/>')
            x = end
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!-- SPDX-License-Identifier: MIT -->\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}" shape-rendering="crispEdges">\n' + '\n'.join(shapes) + '\n</svg>\n')


def pixels_header() -> str:
    values = []
    for row in PICTURE:
        values.append(', '.join('0x%08x' % ((0xff << 24 | PALETTE[c][0] << 16 | PALETTE[c][1] << 8 | PALETTE[c][2])
                                            if PALETTE[c] else 0) for c in row))
    return ('// SPDX-License-Identifier: MIT\n'
            '// Written by make_icon.py: the icon, 32 x 32 pixels as 0xAARRGGBB, row by row.\n'
            '#pragma once\n\n'
            f'inline constexpr int kIconSize = {SIZE};\n'
            f'inline constexpr unsigned kIconPixels[{SIZE * SIZE}] = {{\n'
            + ''.join(f'    {line},\n' for line in values) + '};\n')


here = pathlib.Path(__file__).resolve().parent
for size in (32, 64, 128, 256):
    (here / f'tsifryanka-{size}.png').write_bytes(png(size // SIZE))
(here / 'tsifryanka.svg').write_text(svg())
(here / 'icon_pixels.h').write_text(pixels_header())
(here / 'MAINICON.ico').write_bytes(ico())
