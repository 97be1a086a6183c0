#!/usr/bin/env python3
"""Writes the client's texture files into a folder.

Background tiles qvb1.dat-qvb12.dat: 256 x 256 RGB, no header; together one picture laid as a
4 x 3 mosaic. Sprite sheets qvg1.dat-qvg24.dat: int16 little-endian count N of leading fully
transparent pixels, then (16384 - N) RGBA pixels of a 128 x 128 image.
"""
import argparse
import math
import os
import struct
import tempfile

TILE = 256
SHEET = 128


def write_atomically(path, data):
    folder = os.path.dirname(path) or "."
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".tmp-")
    with os.fdopen(fd, "wb") as f:
        f.write(data)
    os.chmod(tmp, 0o644)
    os.replace(tmp, path)


def background_tile(n):
    """Tile n (1-12) of a dark green-blue picture 1024 x 768, darker towards the edges."""
    row, col = divmod(n - 1, 4)
    out = bytearray(TILE * TILE * 3)
    i = 0
    for y in range(TILE):
        gy = row * TILE + y
        for x in range(TILE):
            gx = col * TILE + x
            dx = (gx - 512) / 512.0
            dy = (gy - 300) / 500.0
            glow = max(0.0, 1.0 - math.sqrt(dx * dx + dy * dy))
            stripe = 0.5 + 0.5 * math.sin((gx + gy) / 23.0)
            out[i] = int(6 + 10 * glow)
            out[i + 1] = int(18 + 40 * glow + 4 * stripe)
            out[i + 2] = int(22 + 34 * glow + 3 * stripe)
            i += 3
    return bytes(out)


def sprite_file(rgba):
    """Packs a 128 x 128 RGBA image: leading fully transparent pixels are not stored."""
    pixels = len(rgba) // 4
    n = 0
    while n < pixels and rgba[4 * n:4 * n + 4] == b"\0\0\0\0":
        n += 1
    return struct.pack("<h", n) + bytes(rgba[4 * n:])


def empty_sheet():
    return bytearray(SHEET * SHEET * 4)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for n in range(1, 13):
        write_atomically(os.path.join(args.out, "qvb%d.dat" % n), background_tile(n))
    for n in range(1, 25):
        write_atomically(os.path.join(args.out, "qvg%d.dat" % n), sprite_file(empty_sheet()))


if __name__ == "__main__":
    main()
