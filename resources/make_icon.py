#!/usr/bin/env python3
"""Writes the game's icon from the picture below: tsifryanka.png for Qt and the
Linux desktop, MAINICON.ico (32 x 32, 16 colours with a transparency mask) for
a Windows build. Run it again after changing the picture; commit both files."""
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


def png() -> bytes:
    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

    rows = b''
    for row in PICTURE:
        rows += b'\0' + b''.join(bytes(PALETTE[c]) + b'\xff' if PALETTE[c] else b'\0\0\0\0' for c in row)
    header = struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0)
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


here = pathlib.Path(__file__).resolve().parent
(here / 'tsifryanka.png').write_bytes(png())
(here / 'MAINICON.ico').write_bytes(ico())
