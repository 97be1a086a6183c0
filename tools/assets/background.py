"""The background: one dark 1024 x 768 picture cut into twelve 256 x 256 tiles, laid by the
program as a 4 x 3 mosaic from the window's top-left corner (tile 1 top left, row by row)."""
import math

TILE = 256


def tile(n):
    """RGB bytes of tile n (1-12)."""
    row, col = divmod(n - 1, 4)
    out = bytearray(TILE * TILE * 3)
    i = 0
    for y in range(TILE):
        gy = row * TILE + y
        dy = (gy - 300) / 480.0
        for x in range(TILE):
            gx = col * TILE + x
            dx = (gx - 540) / 560.0
            glow = max(0.0, 1.0 - math.sqrt(dx * dx + dy * dy))
            glow *= glow
            # Wide soft diagonal bands, like light across a stand.
            band = 0.5 + 0.5 * math.sin((gx * 0.8 + gy) / 46.0)
            fine = ((gx * 7 + gy * 13) % 5) / 5.0
            out[i] = int(8 + 14 * glow + 2 * band)
            out[i + 1] = int(20 + 46 * glow + 5 * band + fine)
            out[i + 2] = int(28 + 44 * glow + 4 * band + fine)
            i += 3
    return bytes(out)
