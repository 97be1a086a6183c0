"""The small flags' drawing steps (flags.py) as coloured triangles, for the large vector flags.

Each step becomes convex pieces clipped to the 24 x 16 flag and cut into triangles, in drawing
order (a later triangle covers an earlier one). Units are small-flag pixels, y downwards; the
client scales them to its flag units. Round shapes are cut into CIRCLE_STEPS pieces.
"""
import math

from . import flags

CIRCLE_STEPS = 32
W, H = flags.W, flags.H


def _clip(poly, x0, y0, x1, y1):
    """A convex polygon clipped to a box (Sutherland-Hodgman)."""
    def cut(points, inside, cross):
        out = []
        for i, p in enumerate(points):
            q = points[i - 1]
            if inside(p):
                if not inside(q):
                    out.append(cross(q, p))
                out.append(p)
            elif inside(q):
                out.append(cross(q, p))
        return out

    def at_x(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def at_y(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)

    for inside, cross in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                          (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        poly = cut(poly, inside, cross)
        if not poly:
            return []
    return poly


def _area2(points):
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(points, points[1:] + points[:1]))


def _fan(poly):
    return [(poly[0], poly[i], poly[i + 1]) for i in range(1, len(poly) - 1)]


def _ear_clip(points):
    """Triangles of a simple polygon, convex or not."""
    pts = list(points)
    if _area2(pts) < 0:
        pts.reverse()
    tris = []

    def convex(a, b, c):
        return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]) > 1e-12

    def inside(p, a, b, c):
        d1 = (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])
        d2 = (c[0] - b[0]) * (p[1] - b[1]) - (c[1] - b[1]) * (p[0] - b[0])
        d3 = (a[0] - c[0]) * (p[1] - c[1]) - (a[1] - c[1]) * (p[0] - c[0])
        return d1 >= 0 and d2 >= 0 and d3 >= 0

    while len(pts) > 3:
        for i in range(len(pts)):
            a, b, c = pts[i - 1], pts[i], pts[(i + 1) % len(pts)]
            if convex(a, b, c) and not any(inside(p, a, b, c) for p in pts if p not in (a, b, c)):
                tris.append((a, b, c))
                del pts[i]
                break
        else:
            raise ValueError("polygon cannot be cut into triangles")
    tris.append(tuple(pts))
    return tris


def _circle_points(cx, cy, r):
    return [(cx + r * math.cos(2 * math.pi * k / CIRCLE_STEPS), cy + r * math.sin(2 * math.pi * k / CIRCLE_STEPS))
            for k in range(CIRCLE_STEPS)]


def _box(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def _stroke(ax, ay, bx, by, width):
    length = math.hypot(bx - ax, by - ay) or 1e-9
    nx, ny = -(by - ay) / length * width / 2, (bx - ax) / length * width / 2
    return [(ax + nx, ay + ny), (bx + nx, by + ny), (bx - nx, by - ny), (ax - nx, ay - ny)]


def _stripe_boxes(args, vertical):
    items = []
    for c in args:
        name, _, weight = c.partition(":")
        items.append((name, float(weight) if weight else 1.0))
    total = sum(w for _, w in items)
    length = W if vertical else H
    pos, out = 0.0, []
    for name, w in items:
        a, b = pos / total * length, (pos + w) / total * length
        out.append((name, _box(a, 0, b, H) if vertical else _box(0, a, W, b)))
        pos += w
    return out


def _crescent(cx, cy, r):
    """The crescent of flags.py (a disc less a smaller one set towards the fly) as thin
    horizontal slices, each a convex quadrilateral."""
    ix, ir = cx + r * 0.35, r * 0.82
    pieces = []
    rows = CIRCLE_STEPS
    for k in range(rows):
        ya, yb = cy - r + 2 * r * k / rows, cy - r + 2 * r * (k + 1) / rows
        spans = []
        for y in (ya, yb):
            a = math.sqrt(max(r * r - (y - cy) ** 2, 0.0))
            left, right = cx - a, cx + a
            if abs(y - cy) < ir:
                b = math.sqrt(ir * ir - (y - cy) ** 2)
                spans.append(((left, min(right, max(left, ix - b))), (min(right, max(left, ix + b)), right)))
            else:
                spans.append(((left, right), (right, right)))
        for part in (0, 1):
            (l0, r0), (l1, r1) = spans[0][part], spans[1][part]
            if r0 - l0 > 1e-6 or r1 - l1 > 1e-6:
                pieces.append([(l0, ya), (r0, ya), (r1, yb), (l1, yb)])
    return pieces


def _union_pieces():
    canton = (0, 0, 12, 8)
    out = [("navy", _box(*canton))]
    for colour, width in (("white", 1.8), ("red", 0.7)):
        for seg in ((0, 0, 12, 8), (0, 8, 12, 0)):
            out.append((colour, _clip(_stroke(*seg, width), *canton)))
    out.append(("white", _box(4.8, 0, 7.2, 8)))
    out.append(("white", _box(0, 2.8, 12, 5.2)))
    out.append(("red", _box(5.4, 0, 6.6, 8)))
    out.append(("red", _box(0, 3.4, 12, 4.6)))
    return out


def _pieces(op, args):
    """(colour name, convex polygon or None, simple polygon or None) for one step."""
    if op == "h" or op == "v":
        return [(c, p, None) for c, p in _stripe_boxes(args, op == "v")]
    if op == "union":
        return [(c, p, None) for c, p in _union_pieces()]
    colour, n = args[0], [float(a) for a in args[1:]]
    if op == "rect":
        return [(colour, _box(*n), None)]
    if op == "poly":
        return [(colour, None, list(zip(n[0::2], n[1::2])))]
    if op == "tri":
        return [(colour, [(0, 0), (n[0], H / 2.0), (0, H)], None)]
    if op == "disc":
        return [(colour, _circle_points(*n), None)]
    if op == "ring":
        cx, cy, r, w = n
        outer, inner = _circle_points(cx, cy, r + w / 2), _circle_points(cx, cy, r - w / 2)
        return [(colour, [outer[k], outer[(k + 1) % CIRCLE_STEPS], inner[(k + 1) % CIRCLE_STEPS], inner[k]], None)
                for k in range(CIRCLE_STEPS)]
    if op == "star":
        cx, cy, r = n
        pts = []
        for i in range(10):
            rr = r if i % 2 == 0 else r * 0.42
            a = math.radians(-90.0 + i * 36.0)
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        return [(colour, [(cx, cy), pts[i], pts[(i + 1) % 10]], None) for i in range(10)]
    if op == "crescent":
        return [(colour, p, None) for p in _crescent(*n)]
    if op == "cross":
        cx, w = n
        return [(colour, _box(cx - w / 2, 0, cx + w / 2, H), None), (colour, _box(0, H / 2.0 - w / 2, W, H / 2.0 + w / 2), None)]
    if op == "saltire":
        return [(colour, _stroke(-1, -1, W + 1, H + 1, n[0]), None), (colour, _stroke(-1, H + 1, W + 1, -1, n[0]), None)]
    if op == "band":
        return [(colour, _stroke(-2, H + 2 * H / W, W + 2, -2 * H / W, n[0]), None)]
    if op == "segment":
        return [(colour, _stroke(*n), None)]
    raise ValueError("unknown flag step %r" % op)


def flag_triangles(design):
    """[(colour name, ((x, y), (x, y), (x, y)))] of one design, clipped to the flag."""
    out = []
    for step in design.split(";"):
        words = step.split()
        if not words:
            continue
        for colour, convex, simple in _pieces(words[0], words[1:]):
            if convex is not None:
                polys = [convex]
            else:
                polys = [list(t) for t in _ear_clip(simple)]
            for poly in polys:
                clipped = _clip(poly, 0, 0, W, H)
                if len(clipped) >= 3 and abs(_area2(clipped)) > 1e-9:
                    out.extend((colour, t) for t in _fan(clipped))
    return out
