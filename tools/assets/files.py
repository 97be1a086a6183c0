"""The asset file forms and writing them safely."""
import os
import struct
import tempfile
import zlib

SHEET = 128
TILE = 256


def write_atomically(path, data):
    """Writes to a temporary name in the same folder and renames it over the target."""
    folder = os.path.dirname(path) or "."
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".tmp-")
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
            f.flush()
            os.fsync(f.fileno())
        os.chmod(tmp, 0o644)
        os.replace(tmp, path)
    except BaseException:
        if os.path.exists(tmp):
            os.unlink(tmp)
        raise


def sprite_file(rgba):
    """A 128 x 128 RGBA image in the sprite-sheet form: int16 count N of leading fully
    transparent pixels (not stored), then the other pixels."""
    pixels = len(rgba) // 4
    n = 0
    while n < pixels and rgba[4 * n:4 * n + 4] == b"\0\0\0\0":
        n += 1
    return struct.pack("<h", n) + bytes(rgba[4 * n:])


def png(width, height, rgba):
    """An RGBA PNG (for looking at sheets while drawing them)."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        raw += rgba[4 * width * y:4 * width * (y + 1)]

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 6)) + chunk(b"IEND", b""))
