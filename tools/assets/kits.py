"""Kit templates: a shirt and shorts painted in key colours that the kit builder recolours.

Primary areas are red keys ((220, 38, 38) exactly where unshaded), secondary areas blue keys
((2, 40, 110)), the shorts greys ((50, 50, 50) neutral); a dark outline stays as it is; the
background is fully transparent. Colour areas meet without in-between tones, so that every
pixel is a key or the outline: the builder blends an in-between tone only where its neighbours
fit one of its border rules and would leave any other one in its template colour, which no
club colour matches. Rows 0-8 (the builder's top band) stay empty, the shirt ends above row 80
and the shorts lie below it (its lower zone).
"""
import math

from .canvas import Image, grow, polygon

OUTLINE = (8, 8, 8)
SHIRT = [(52, 10), (40, 13), (26, 19), (11, 33), (21, 48), (35, 41), (35, 78), (93, 78), (93, 41),
         (107, 48), (117, 33), (102, 19), (88, 13), (76, 10), (70, 17), (64, 19), (58, 17)]
SHORTS = [(36, 83), (92, 83), (97, 114), (70, 118), (64, 104), (58, 118), (31, 114)]
COLLAR = [(52, 10), (58, 17), (64, 19), (70, 17), (76, 10), (72, 10), (67, 15), (64, 16), (61, 15), (56, 10)]
# Two rows lower, clear of the top band with the outline.
SHIRT = [(x, y + 2 if y < 60 else y) for x, y in SHIRT]
COLLAR = [(x, y + 2) for x, y in COLLAR]


def primary(s):
    """A primary key shaded by s (-29 to 12)."""
    s = max(-29, min(12, int(round(s))))
    return (220 + s, 38 + s, 38 + s)


def secondary(s):
    """A secondary key shaded by s (-15 to 15)."""
    s = max(-15, min(15, int(round(s))))
    return (2, 40 + s, min(112, 110 + s // 4))


def neutral(s):
    """A shorts grey shaded by s (-38 to 7)."""
    v = max(12, min(57, 50 + int(round(s))))
    return (v, v, v)


def light(x, y):
    """Shading: light from the upper left, folds down the body and the sleeves' undersides."""
    s = 8.0 - abs(x - 58.0) * 0.32 - max(0.0, y - 60.0) * 0.3
    s += 4.0 * math.sin((x - 30) / 9.0) * (1.0 if 35 < x < 93 else 0.0)
    if x < 35 or x > 93:
        s -= 6.0
    return s


PATTERNS = {
    # Secondary areas of the shirt, as a test of (x, y).
    "plain": lambda x, y: False,
    "stripes": lambda x, y: 35 <= x <= 93 and ((x - 37) // 8) % 2 == 1,
    "hoops": lambda x, y: y >= 22 and ((y - 22) // 9) % 2 == 1,
    "halves": lambda x, y: x >= 64,
    "sash": lambda x, y: abs((x - 36) - (y - 14) * 0.95) < 9 and 30 <= x <= 100,
    "quarters": lambda x, y: (x >= 64) != (y >= 46),
    "chevron": lambda x, y: 0 <= y - (30 + abs(x - 64) * -0.55 + 18) < 10 if 35 <= x <= 93 else False,
    "pinstripes": lambda x, y: 35 <= x <= 93 and (x - 38) % 8 in (0, 1),
    "centre stripe": lambda x, y: 56 <= x <= 71,
    "sleeves": lambda x, y: x < 35 or x > 93,
    "side panels": lambda x, y: 35 <= x <= 44 or 84 <= x <= 93,
    "yoke": lambda x, y: y < 27,
    "diagonal": lambda x, y: (x - 64) + (y - 44) * 1.2 > 0,
    "chest band": lambda x, y: 36 <= y <= 50 and 35 <= x <= 93,
    "checks": lambda x, y: ((x - 35) // 10 + (y - 12) // 10) % 2 == 1,
    "thin hoops": lambda x, y: y in range(38, 42) or y in range(46, 50),
    "triple stripe": lambda x, y: 35 <= x <= 93 and abs(x - 64) % 12 < 4 and abs(x - 64) < 18,
    "cross": lambda x, y: 55 <= x <= 63 or 40 <= y <= 48,
    "diamonds": lambda x, y: (abs((x - 64) % 20 - 10) + abs((y - 10) % 20 - 10)) < 6,
}

# Template files in the order of the builder's template numbers, then the four extra ones.
TEMPLATES = [
    ("qvga.dat", "plain"), ("qvgb.dat", "stripes"), ("qvgc.dat", "hoops"), ("qvgd.dat", "halves"),
    ("qvge.dat", "sash"), ("qvgf.dat", "quarters"), ("qvgg.dat", "chevron"), ("qvgh.dat", "pinstripes"),
    ("qvgi.dat", "centre stripe"), ("qvgj.dat", "sleeves"), ("qvgk.dat", "side panels"), ("qvgl.dat", "yoke"),
    ("qvgm.dat", "diagonal"), ("qvgn.dat", "chest band"), ("qvgo.dat", "checks"),
    ("qvg4a.dat", "thin hoops"), ("qvg4b.dat", "triple stripe"), ("qvg4c.dat", "cross"), ("qvg4d.dat", "diamonds"),
]


_BASE = None


def _base():
    """The outline image and, per pixel, whether it lies in the shirt, the collar or the
    shorts: the same for every template, so worked out once."""
    global _BASE
    if _BASE is None:
        img = Image(128, 128)
        reg = img.region(0, 0, 128, 128)
        shirt = polygon(SHIRT)
        shorts = polygon(SHORTS)
        collar = polygon(COLLAR)
        # The outline: anti-aliased on its outside only, so that its colour never mixes with a key.
        reg.fill(grow(shirt, 1.4), OUTLINE, (0, 0, 128, 82))
        reg.fill(grow(shorts, 1.4), OUTLINE, (0, 78, 128, 128))
        areas = {}
        for y in range(128):
            for x in range(128):
                cx, cy = x + 0.5, y + 0.5
                if y <= 78 and shirt(cx, cy) < -0.2:
                    areas[(x, y)] = "collar" if collar(cx, cy) < 0 else "shirt"
                elif y >= 84 and shorts(cx, cy) < -0.2:
                    areas[(x, y)] = "shorts"
        _BASE = (bytes(img.rgba_bytes()), areas)
    return _BASE


def template(pattern):
    """The 128 x 128 RGBA bytes of one template."""
    second = PATTERNS[pattern]
    outline, areas = _base()
    out = bytearray(outline)
    for (x, y), area in areas.items():
        cx, cy = x + 0.5, y + 0.5
        i = 4 * (y * 128 + x)
        if area != "shorts":
            s = light(cx, cy)
            if area == "collar" or y >= 76 or ((x < 16 or x > 111) and y > 38) or second(x, y):
                c = secondary(s * 0.8)
            else:
                c = primary(s)
        else:
            s = 3.0 - abs(cx - 58.0) * 0.25 - (cy - 84.0) * 0.12
            if y >= 112 and abs(x - 64) > 8:
                c = secondary(s * 0.6)
            else:
                c = neutral(s)
        out[i:i + 4] = bytes(c + (255,))
    return out


# ---- The builder's key tests, to check the templates ---------------------------------------

def _inside(boxes, c):
    r, g, b = c
    for br, bg, bb in boxes:
        if br[0] <= r <= br[1] and bg[0] <= g <= bg[1] and bb[0] <= b <= bb[1]:
            return True
    return False


def _b(*ranges):
    return tuple((v, v) if isinstance(v, int) else v for v in ranges)


SECONDARY_KEYS = [_b((0, 2), (64, 75), (122, 170)), _b((0, 27), (50, 70), (110, 134)), _b((2, 21), (25, 55), (76, 112)),
                  _b((0, 5), (49, 61), (108, 125)), _b((0, 3), (38, 48), (100, 114)), _b((0, 1), (34, 40), (96, 106)),
                  _b((0, 3), (22, 36), (80, 105)), _b((0, 7), (0, 7), (58, 155))]
PRIMARY_KEYS = [_b((191, 254), (0, 50), (0, 60)), _b((162, 199), (15, 32), (20, 38)), _b((138, 200), (30, 42), (38, 52))]
TERTIARY_KEYS = [_b((12, 57), (12, 57), (12, 57))]
BLEND_RUN_KEYS = [_b((128, 154), (20, 30), (25, 40)), _b((82, 114), (10, 18), (14, 26)), _b((58, 80), (10, 18), (14, 24)),
                  _b((50, 60), (12, 18), (24, 34)), _b((28, 40), (12, 14), (14, 20)), _b((30, 32), (20, 24), (20, 24)),
                  _b((17, 18), (17, 18), (25, 26)), _b((6, 7), (27, 28), (70, 72))]


def check_template(name, rgba):
    """Every visible pixel is a key of its area or the outline; no blend-run colour appears
    below the shirt; the exact key colours are present."""
    seen = set()
    for p in range(128 * 128):
        r, g, b, a = rgba[4 * p:4 * p + 4]
        if a == 0:
            if (r, g, b) != (0, 0, 0):
                raise ValueError("%s: a transparent pixel carries a colour" % name)
            continue
        c = (r, g, b)
        seen.add(c)
        if p < 1152:
            raise ValueError("%s: pixel %d lies in the top band" % (name, p))
        if c == OUTLINE:
            continue
        grey = r == g == b
        if grey:
            if p <= 10240 or not _inside(TERTIARY_KEYS, c):
                raise ValueError("%s: grey %s outside the shorts' keys at pixel %d" % (name, c, p))
        elif not (_inside(PRIMARY_KEYS, c) or _inside(SECONDARY_KEYS, c)):
            raise ValueError("%s: colour %s at pixel %d is no key" % (name, c, p))
        if _inside(PRIMARY_KEYS, c) and _inside(SECONDARY_KEYS, c):
            raise ValueError("%s: colour %s is both a primary and a secondary key" % (name, c))
        if p > 10240 and _inside(BLEND_RUN_KEYS, c):
            raise ValueError("%s: colour %s would start a blend run" % (name, c))
    for exact in ((220, 38, 38), (50, 50, 50)):
        if exact not in seen:
            raise ValueError("%s: the key colour %s is missing" % (name, exact))
