#!/usr/bin/env python3
"""Draws the simple flag pictures of resources/icons/flags.

Each code of country-codes.txt (the lower-case keys of the country table, as built from
Qt's locale data) gets a small PNG with three stripes whose colours and direction follow
from the code, so that neighbouring entries look different; "unknown.png" is a plain grey
field. The pictures are our own drawings, not real national flags. The script also
writes flags.qrc. Run it again after editing country-codes.txt:

    python3 scripts/make-flags.py
"""
import hashlib
import pathlib
import struct
import zlib

WIDTH, HEIGHT = 36, 24
FOLDER = pathlib.Path(__file__).resolve().parent.parent / "resources" / "icons" / "flags"

PALETTE = [
    (200, 16, 46), (0, 56, 147), (255, 255, 255), (0, 122, 61), (252, 209, 22),
    (0, 0, 0), (255, 130, 0), (117, 170, 219), (128, 0, 32), (0, 150, 180),
]


def png(pixels):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def flag(code):
    digest = hashlib.sha1(code.encode()).digest()
    colours = []
    for byte in digest:
        colour = PALETTE[byte % len(PALETTE)]
        if not colours or colours[-1] != colour:
            colours.append(colour)
        if len(colours) == 3:
            break
    vertical = digest[-1] & 1
    rows = []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            stripe = (x * 3 // WIDTH) if vertical else (y * 3 // HEIGHT)
            row.append(colours[stripe])
        rows.append(row)
    return png(rows)


def unknown():
    rows = []
    for y in range(HEIGHT):
        edge = y in (0, HEIGHT - 1)
        rows.append([(120, 120, 120) if edge or x in (0, WIDTH - 1) else (190, 190, 190)
                     for x in range(WIDTH)])
    return png(rows)


def main():
    codes = [line.strip() for line in (FOLDER / "country-codes.txt").read_text().splitlines()
             if line.strip()]
    names = []
    for code in codes:
        (FOLDER / f"{code}.png").write_bytes(flag(code))
        names.append(f"{code}.png")
    (FOLDER / "unknown.png").write_bytes(unknown())
    names.append("unknown.png")
    lines = ["<RCC>", '    <qresource prefix="/resources/icons/flags">']
    lines += [f"        <file>{name}</file>" for name in names]
    lines += ["    </qresource>", "</RCC>", ""]
    (FOLDER / "flags.qrc").write_text("\n".join(lines))


if __name__ == "__main__":
    main()
