"""Builds the sprite sheets from the cell table and checks them against its rules."""
from .canvas import Image
from .sheets import PIECES

SHEET = 128
SHEETS = range(1, 25)


class AssetError(Exception):
    pass


def _overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def check_table(pieces):
    """Every row lies on its sheet, and no two painted rows share pixels."""
    painted = {}
    for p in pieces:
        x, y, w, h = p.rect()
        if not (1 <= p.sheet <= 24) or SHEET % p.size or x + w > SHEET or y + h > SHEET:
            raise AssetError("sheet %d cell %d (size %d) lies outside its sheet" % (p.sheet, p.cell, p.size))
        if p.paint is None:
            continue
        for q in painted.get(p.sheet, []):
            if _overlaps(p.rect(), q.rect()):
                raise AssetError("sheet %d: cell %d (size %d, %s) overlaps cell %d (size %d, %s)" % (
                    p.sheet, p.cell, p.size, p.uses, q.cell, q.size, q.uses))
        painted.setdefault(p.sheet, []).append(p)


def check_piece(image, p):
    x, y, w, h = p.rect()
    reg = image.region(x, y, w, h)
    if not reg.has_ink():
        raise AssetError("sheet %d cell %d (size %d, %s) is empty" % (p.sheet, p.cell, p.size, p.uses))
    px = reg.pixels()
    if p.tint:
        for row in px:
            for r, g, b, a in row:
                if a and not (abs(r - g) <= 1 and abs(g - b) <= 1):
                    raise AssetError("sheet %d cell %d (%s) is tinted but not grey" % (p.sheet, p.cell, p.uses))
    if p.uniform == "y":
        px = [list(col) for col in zip(*px)]  # columns become rows
    if p.uniform:
        step = p.step or len(px[0])
        for row in px:
            if any(c != row[0] for c in row[:step]) or any(c[3] for c in row[step:]):
                raise AssetError("sheet %d cell %d (%s) is not uniform along its repetition" % (p.sheet, p.cell, p.uses))
    if p.light:
        lum = [(r + g + b) / 3.0 for row in px for r, g, b, a in row if a > 128]
        if not lum or sum(lum) / len(lum) < 170:
            raise AssetError("sheet %d cell %d (%s) is drawn faint and must be light" % (p.sheet, p.cell, p.uses))


def build_sheets(debug=False):
    """The 24 sheet images. With debug, every used cell is one flat colour of its own."""
    check_table(PIECES)
    images = {n: Image(SHEET, SHEET) for n in SHEETS}
    for i, p in enumerate(PIECES):
        if p.paint is None:
            continue
        x, y, w, h = p.rect()
        reg = images[p.sheet].region(x, y, w, h)
        if debug:
            colour = debug_colour(i)
            reg.paint(lambda px, py: colour)
        else:
            p.paint(reg)
            if p.step:
                clear_beyond_step(reg, p)
    if not debug:
        for p in PIECES:
            check_piece(images[p.sheet], p)
    return images


def clear_beyond_step(reg, p):
    for y in range(reg.h):
        for x in range(reg.w):
            if (x if p.uniform == "x" else y) >= p.step:
                reg.set(x, y, (0.0, 0.0, 0.0, 0.0))


def debug_colour(i):
    """Distinct opaque colours, one per table row."""
    r = (i * 97 + 40) % 256
    g = (i * 57 + 90) % 256
    b = (i * 151 + 20) % 256
    return (r, g, b, 255)
