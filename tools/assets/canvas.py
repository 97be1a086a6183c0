"""Images and anti-aliased drawing with signed distance functions.

An Image holds premultiplied RGBA floats (0-1). A Region is a rectangle of an image with its own
coordinates (x to the right, y downwards, in pixels from the region's top-left corner); shapes
are signed distance functions of a point (negative inside) and are covered by the fraction
0.5 - distance of each pixel, which gives one pixel of anti-aliasing at every edge.
"""
import math


class Image:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.px = [0.0] * (width * height * 4)

    def region(self, x, y, w, h):
        return Region(self, x, y, w, h)

    def get(self, x, y):
        """Straight (not premultiplied) RGBA bytes of a pixel."""
        i = 4 * (y * self.width + x)
        r, g, b, a = self.px[i:i + 4]
        if a <= 0.0:
            return (0, 0, 0, 0)
        return (_byte(r / a), _byte(g / a), _byte(b / a), _byte(a))

    def rgba_bytes(self):
        out = bytearray(self.width * self.height * 4)
        p = self.px
        for i in range(0, len(p), 4):
            a = p[i + 3]
            if a <= 0.0:
                continue
            ab = _byte(a)
            if ab == 0:
                continue
            out[i] = _byte(p[i] / a)
            out[i + 1] = _byte(p[i + 1] / a)
            out[i + 2] = _byte(p[i + 2] / a)
            out[i + 3] = ab
        return out

    def rgb_bytes(self):
        out = bytearray(self.width * self.height * 3)
        p = self.px
        j = 0
        for i in range(0, len(p), 4):
            out[j] = _byte(p[i])
            out[j + 1] = _byte(p[i + 1])
            out[j + 2] = _byte(p[i + 2])
            j += 3
        return out


def _byte(v):
    v = int(v * 255.0 + 0.5)
    return 0 if v < 0 else 255 if v > 255 else v


def rgb(c):
    """A colour given as 0-255 components (alpha optional) as 0-1 floats with alpha."""
    if len(c) == 3:
        return (c[0] / 255.0, c[1] / 255.0, c[2] / 255.0, 1.0)
    return (c[0] / 255.0, c[1] / 255.0, c[2] / 255.0, c[3] / 255.0)


class Region:
    def __init__(self, image, x, y, w, h):
        self.image = image
        self.x0 = x
        self.y0 = y
        self.w = w
        self.h = h

    def sub(self, x, y, w, h):
        return Region(self.image, self.x0 + x, self.y0 + y, w, h)

    def put(self, x, y, colour, coverage=1.0):
        """Composites a straight colour (0-1 floats with alpha) over a pixel."""
        if x < 0 or y < 0 or x >= self.w or y >= self.h:
            return
        a = colour[3] * coverage
        if a <= 0.0:
            return
        img = self.image
        i = 4 * ((self.y0 + y) * img.width + self.x0 + x)
        p = img.px
        k = 1.0 - a
        p[i] = colour[0] * a + p[i] * k
        p[i + 1] = colour[1] * a + p[i + 1] * k
        p[i + 2] = colour[2] * a + p[i + 2] * k
        p[i + 3] = a + p[i + 3] * k

    def set(self, x, y, colour):
        """Replaces a pixel with a straight colour (0-1 floats with alpha)."""
        img = self.image
        i = 4 * ((self.y0 + y) * img.width + self.x0 + x)
        a = colour[3]
        img.px[i:i + 4] = [colour[0] * a, colour[1] * a, colour[2] * a, a]

    def fill(self, sdf, colour, bbox=None):
        """Covers the shape with a colour: 0-255 tuple, or a function (x, y) -> 0-255 tuple."""
        if bbox is None:
            x0, y0, x1, y1 = 0, 0, self.w, self.h
        else:
            x0 = max(0, int(math.floor(bbox[0])) - 1)
            y0 = max(0, int(math.floor(bbox[1])) - 1)
            x1 = min(self.w, int(math.ceil(bbox[2])) + 1)
            y1 = min(self.h, int(math.ceil(bbox[3])) + 1)
        const = None if callable(colour) else rgb(colour)
        for y in range(y0, y1):
            cy = y + 0.5
            for x in range(x0, x1):
                cx = x + 0.5
                cov = 0.5 - sdf(cx, cy)
                if cov <= 0.0:
                    continue
                if cov > 1.0:
                    cov = 1.0
                self.put(x, y, const if const is not None else rgb(colour(cx, cy)), cov)

    def paint(self, fn):
        """Sets every pixel from fn(x, y) -> 0-255 RGBA tuple or None (left as it is)."""
        for y in range(self.h):
            for x in range(self.w):
                c = fn(x, y)
                if c is not None:
                    self.set(x, y, rgb(c))

    def has_ink(self):
        img = self.image
        for y in range(self.y0, self.y0 + self.h):
            base = 4 * (y * img.width)
            for x in range(self.x0, self.x0 + self.w):
                if img.px[base + 4 * x + 3] > 0.0:
                    return True
        return False

    def pixels(self):
        """Straight RGBA bytes of every pixel, row by row."""
        return [[self.image.get(self.x0 + x, self.y0 + y) for x in range(self.w)] for y in range(self.h)]


# ---- Signed distance functions -------------------------------------------------------------

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    half = width / 2.0
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - half


def box(x0, y0, x1, y1, radius=0.0):
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    hx, hy = (x1 - x0) / 2.0 - radius, (y1 - y0) / 2.0 - radius

    def f(x, y):
        qx = abs(x - cx) - hx
        qy = abs(y - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius
    return f


def segment(ax, ay, bx, by, width):
    """A stroke of the given width with round ends."""
    half = width / 2.0
    dx, dy = bx - ax, by - ay
    ll = dx * dx + dy * dy or 1e-9

    def f(x, y):
        t = ((x - ax) * dx + (y - ay) * dy) / ll
        t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - half
    return f


def polyline(points, width):
    return union(*[segment(a[0], a[1], b[0], b[1], width) for a, b in zip(points, points[1:])])


def polygon(points):
    pts = list(points)
    n = len(pts)

    def f(x, y):
        d = float("inf")
        inside = False
        j = n - 1
        for i in range(n):
            ax, ay = pts[i]
            bx, by = pts[j]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            ll = ex * ex + ey * ey or 1e-9
            t = (wx * ex + wy * ey) / ll
            t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
            dd = (wx - ex * t) ** 2 + (wy - ey * t) ** 2
            if dd < d:
                d = dd
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / (ey or 1e-9):
                inside = not inside
            j = i
        d = math.sqrt(d)
        return -d if inside else d
    return f


def star(cx, cy, r_out, r_in, points=5, rotation=-90.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotation + i * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def arc(cx, cy, r, width, start_deg, end_deg):
    """Part of a ring from one angle to another (degrees, clockwise on screen, 0 = right),
    with round ends."""
    half = width / 2.0
    a0 = math.radians(start_deg)
    a1 = math.radians(end_deg)
    span = (a1 - a0) % (2 * math.pi)
    e0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
    e1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))

    def f(x, y):
        a = math.atan2(y - cy, x - cx)
        if (a - a0) % (2 * math.pi) <= span:
            return abs(math.hypot(x - cx, y - cy) - r) - half
        return min(math.hypot(x - e0[0], y - e0[1]), math.hypot(x - e1[0], y - e1[1])) - half
    return f


def union(*fs):
    if len(fs) == 1:
        return fs[0]
    return lambda x, y: min(f(x, y) for f in fs)


def intersect(*fs):
    return lambda x, y: max(f(x, y) for f in fs)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def grow(f, d):
    return lambda x, y: f(x, y) - d


def halfplane(nx, ny, c):
    """Inside where nx * x + ny * y < c."""
    ll = math.hypot(nx, ny)
    return lambda x, y: (nx * x + ny * y - c) / ll


# ---- Colour helpers ------------------------------------------------------------------------

def mix(a, b, t):
    t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
    n = max(len(a), len(b))
    a = tuple(a) + (255,) * (n - len(a))
    b = tuple(b) + (255,) * (n - len(b))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(n))


def vgrad(y0, c0, y1, c1):
    return lambda x, y: mix(c0, c1, (y - y0) / float(y1 - y0 or 1))


def hgrad(x0, c0, x1, c1):
    return lambda x, y: mix(c0, c1, (x - x0) / float(x1 - x0 or 1))


def shade(c, f):
    """Lighter (f > 0) or darker (f < 0) by a fraction."""
    if f >= 0:
        return tuple(v + (255 - v) * f for v in c[:3]) + tuple(c[3:])
    return tuple(v * (1 + f) for v in c[:3]) + tuple(c[3:])
