"""Small symbols and icon bases shared by the sprite sheets (coordinates within a region)."""
import math

from .canvas import (arc, box, circle, grow, mix, polygon, polyline, ring, segment, shade, star,
                     subtract, union, vgrad)

WHITE = (250, 250, 250)
INK = (22, 24, 28)
GREEN = (46, 168, 72)
RED = (214, 48, 44)
YELLOW = (250, 206, 44)
ORANGE = (244, 140, 32)
BLUE = (52, 118, 206)
GREY = (140, 146, 154)
GOLD = (232, 186, 58)
SLATE = (58, 68, 84)


def disc_badge(reg, cx, cy, r, colour, rim=True):
    """A disc with a darker rim and a light top, the base of round icons."""
    if rim:
        reg.fill(circle(cx, cy, r), shade(colour, -0.45), (cx - r, cy - r, cx + r, cy + r))
    inner = r - 1.0 if rim else r
    reg.fill(circle(cx, cy, inner), vgrad(cy - inner, shade(colour, 0.25), cy + inner, shade(colour, -0.15)),
             (cx - r, cy - r, cx + r, cy + r))


def square_badge(reg, x0, y0, x1, y1, colour, radius=3.0, rim=True):
    if rim:
        reg.fill(box(x0, y0, x1, y1, radius), shade(colour, -0.45), (x0, y0, x1, y1))
        x0, y0, x1, y1, radius = x0 + 1, y0 + 1, x1 - 1, y1 - 1, max(0.0, radius - 1)
    reg.fill(box(x0, y0, x1, y1, radius), vgrad(y0, shade(colour, 0.25), y1, shade(colour, -0.15)),
             (x0, y0, x1, y1))


def stroke(reg, points, width, colour):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    reg.fill(polyline(points, width), colour, (min(xs) - width, min(ys) - width, max(xs) + width, max(ys) + width))


def shape(reg, sdf, colour, bbox=None):
    reg.fill(sdf, colour, bbox)


def tick(reg, cx, cy, s, colour=WHITE, width=None):
    w = width or max(1.6, s * 0.22)
    stroke(reg, [(cx - 0.45 * s, cy), (cx - 0.12 * s, cy + 0.33 * s), (cx + 0.48 * s, cy - 0.36 * s)], w, colour)


def cross(reg, cx, cy, s, colour=WHITE, width=None):
    w = width or max(1.6, s * 0.22)
    h = 0.36 * s
    stroke(reg, [(cx - h, cy - h), (cx + h, cy + h)], w, colour)
    stroke(reg, [(cx - h, cy + h), (cx + h, cy - h)], w, colour)


def plus(reg, cx, cy, s, colour=WHITE, width=None):
    w = width or max(1.8, s * 0.24)
    h = 0.4 * s
    stroke(reg, [(cx - h, cy), (cx + h, cy)], w, colour)
    stroke(reg, [(cx, cy - h), (cx, cy + h)], w, colour)


def exclamation(reg, cx, cy, s, colour=WHITE):
    w = max(1.6, s * 0.2)
    stroke(reg, [(cx, cy - 0.42 * s), (cx, cy + 0.12 * s)], w, colour)
    reg.fill(circle(cx, cy + 0.38 * s, w * 0.62), colour, (cx - s, cy - s, cx + s, cy + s))


def question(reg, cx, cy, s, colour=WHITE):
    w = max(1.5, s * 0.18)
    r = 0.24 * s
    reg.fill(arc(cx, cy - 0.2 * s, r, w, 180, 90), colour, (cx - s, cy - s, cx + s, cy + s))
    stroke(reg, [(cx, cy + 0.04 * s), (cx, cy + 0.14 * s)], w, colour)
    reg.fill(circle(cx, cy + 0.4 * s, w * 0.6), colour, (cx - s, cy - s, cx + s, cy + s))


def triangle(reg, cx, cy, s, direction, colour, outline=None):
    """A solid triangle pointing up, down, left or right, s wide."""
    h = s / 2.0
    pts = {
        "up": [(cx - h, cy + h * 0.8), (cx + h, cy + h * 0.8), (cx, cy - h * 0.8)],
        "down": [(cx - h, cy - h * 0.8), (cx + h, cy - h * 0.8), (cx, cy + h * 0.8)],
        "left": [(cx + h * 0.8, cy - h), (cx + h * 0.8, cy + h), (cx - h * 0.8, cy)],
        "right": [(cx - h * 0.8, cy - h), (cx - h * 0.8, cy + h), (cx + h * 0.8, cy)],
    }[direction]
    bb = (cx - s, cy - s, cx + s, cy + s)
    if outline:
        reg.fill(grow(polygon(pts), 1.0), outline, bb)
    reg.fill(polygon(pts), colour, bb)


def arrow(reg, cx, cy, s, direction, colour, outline=None):
    """An arrow with a shaft, s long."""
    h = s / 2.0
    head = [(0.0, -h), (0.5 * h + 0.5, -0.05 * h), (-0.5 * h - 0.5, -0.05 * h)]
    head = [(-0.55 * s / 2 - 0.5, -0.02 * s), (0.55 * s / 2 + 0.5, -0.02 * s), (0.0, -h)]
    shaft = [(-0.18 * s, -0.05 * s), (0.18 * s, -0.05 * s), (0.18 * s, h), (-0.18 * s, h)]
    rot = {"up": (1, 0, 0, 1), "down": (1, 0, 0, -1), "right": (0, -1, 1, 0), "left": (0, 1, -1, 0)}[direction]

    def tr(p):
        return (cx + rot[0] * p[0] + rot[1] * p[1], cy + rot[2] * p[0] + rot[3] * p[1])
    sdf = union(polygon([tr(p) for p in head]), polygon([tr(p) for p in shaft]))
    bb = (cx - s, cy - s, cx + s, cy + s)
    if outline:
        reg.fill(grow(sdf, 1.0), outline, bb)
    reg.fill(sdf, colour, bb)


def chevron(reg, cx, cy, s, direction, colour, width=None):
    w = width or max(1.6, s * 0.25)
    h = s * 0.4
    pts = {
        "down": [(cx - h, cy - h / 2), (cx, cy + h / 2), (cx + h, cy - h / 2)],
        "up": [(cx - h, cy + h / 2), (cx, cy - h / 2), (cx + h, cy + h / 2)],
        "left": [(cx + h / 2, cy - h), (cx - h / 2, cy), (cx + h / 2, cy + h)],
        "right": [(cx - h / 2, cy - h), (cx + h / 2, cy), (cx - h / 2, cy + h)],
    }[direction]
    stroke(reg, pts, w, colour)


def person(reg, cx, cy, s, colour):
    """Head and shoulders, s high, centred."""
    reg.fill(circle(cx, cy - 0.22 * s, 0.2 * s), colour, (cx - s, cy - s, cx + s, cy + s))
    body = subtract(circle(cx, cy + 0.5 * s, 0.42 * s), box(cx - s, cy + 0.5 * s, cx + s, cy + s))
    reg.fill(body, colour, (cx - s, cy - s, cx + s, cy + s))


def ball(reg, cx, cy, r, rim=(40, 40, 44)):
    """A football: white with dark patches."""
    bb = (cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1)
    reg.fill(circle(cx, cy, r), rim, bb)
    reg.fill(circle(cx, cy, r - max(0.8, r * 0.1)), vgrad(cy - r, (255, 255, 255), cy + r, (205, 208, 212)), bb)
    k = r * 0.36
    pent = [(cx + k * math.cos(math.radians(-90 + 72 * i)), cy + k * math.sin(math.radians(-90 + 72 * i)))
            for i in range(5)]
    reg.fill(polygon(pent), (30, 30, 34), bb)
    inner = circle(cx, cy, r - max(0.8, r * 0.1))
    for i in range(5):
        a = math.radians(-90 + 72 * i + 36)
        px, py = cx + r * 0.95 * math.cos(a), cy + r * 0.95 * math.sin(a)
        reg.fill(lambda x, y, px=px, py=py: max(math.hypot(x - px, y - py) - r * 0.32, inner(x, y)),
                 (30, 30, 34), bb)


def coin(reg, cx, cy, r, symbol=True):
    bb = (cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1)
    reg.fill(circle(cx, cy, r), (150, 104, 20), bb)
    reg.fill(circle(cx, cy, r - 1.0), vgrad(cy - r, (255, 226, 120), cy + r, (214, 152, 34)), bb)
    if symbol:
        w = max(1.1, r * 0.2)
        c = (120, 76, 8)
        reg.fill(arc(cx + 0.12 * r, cy, 0.5 * r, w, 50, 310), c, bb)
        stroke(reg, [(cx - 0.62 * r, cy - 0.14 * r), (cx + 0.2 * r, cy - 0.14 * r)], w * 0.8, c)
        stroke(reg, [(cx - 0.62 * r, cy + 0.2 * r), (cx + 0.2 * r, cy + 0.2 * r)], w * 0.8, c)


def card(reg, x0, y0, x1, y1, colour):
    reg.fill(box(x0, y0, x1, y1, 1.2), shade(colour, -0.5), (x0, y0, x1, y1))
    reg.fill(box(x0 + 0.8, y0 + 0.8, x1 - 0.8, y1 - 0.8, 0.8), vgrad(y0, shade(colour, 0.2), y1, colour),
             (x0, y0, x1, y1))


def envelope(reg, x0, y0, x1, y1, colour, flap):
    reg.fill(box(x0, y0, x1, y1, 1.0), shade(colour, -0.5), (x0, y0, x1, y1))
    reg.fill(box(x0 + 1, y0 + 1, x1 - 1, y1 - 1, 0.5), colour, (x0, y0, x1, y1))
    stroke(reg, [(x0 + 1.5, y0 + 1.5), ((x0 + x1) / 2, (y0 + y1) / 2 + 1), (x1 - 1.5, y0 + 1.5)], 1.1, flap)


def star_icon(reg, cx, cy, r, colour=GOLD):
    bb = (cx - r - 2, cy - r - 2, cx + r + 2, cy + r + 2)
    reg.fill(grow(star(cx, cy, r, r * 0.45), 0.9), shade(colour, -0.5), bb)
    reg.fill(star(cx, cy, r, r * 0.45), vgrad(cy - r, shade(colour, 0.35), cy + r, shade(colour, -0.1)), bb)


STROKE_FONT = {
    # Letters on a 0-4 wide, 0-6 high grid as polylines (arcs as several points).
    "Q": [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)], [(2.6, 4.4), (4.3, 6.3)]],
    "U": [[(0, 0), (0, 5), (1, 6), (3, 6), (4, 5), (4, 0)]],
    "O": [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)]],
    "R": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)], [(2, 3), (4, 6)]],
    "V": [[(0, 0), (2, 6), (4, 0)]],
    "A": [[(0, 6), (2, 0), (4, 6)], [(0.8, 3.8), (3.2, 3.8)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
}


def stroke_text(reg, text, x, y, height, colour, width=1.6, spacing=1.6):
    """Capital letters drawn as strokes, top-left at (x, y)."""
    k = height / 6.0
    for ch in text:
        for line in STROKE_FONT[ch]:
            stroke(reg, [(x + px * k, y + py * k) for px, py in line], width, colour)
        x += (4 + spacing) * k
    return x
