"""Grass and white markings: the line-up pitch (drawn from sheets 3, 5 and 9 as one picture
mirrored about its centre lines), the match pitch's pieces on sheet 13, the grass of sheet 15
and the small pitch of the action areas."""
from .canvas import box, circle, halfplane, intersect, mix, ring, segment, union

LINE = (246, 250, 246)


def _noise(x, y):
    """A fixed speckle in 0-1, periodic over 64 pixels both ways."""
    n = ((x % 64) * 374761393 + (y % 64) * 668265263) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((n ^ (n >> 16)) & 0xFF) / 255.0


def _over(base, colour, cov):
    return mix(base, colour, cov)


# ---- The line-up pitch ---------------------------------------------------------------------
# The picture is 332 x 447 pixels, symmetric about x = 166 and y = 223.5; one quarter is
# designed and the rest is its mirror image, as the program draws it.

_Q_LINES = None


def _lineup_lines():
    global _Q_LINES
    if _Q_LINES is None:
        w = 2.4
        touch_x, goal_y = 19.0, 17.0
        area_x, area_y = 70.0, 88.0
        box_x, box_y = 122.0, 41.0
        parts = [
            segment(touch_x, goal_y, touch_x, 300, w),         # touch line
            segment(touch_x, goal_y, 300, goal_y, w),          # goal line
            segment(0, 223.5, 400, 223.5, w),                  # halfway line
            ring(166, 223.5, 40, w),                           # centre circle
            circle(166, 223.5, 2.6),                           # centre spot
            segment(area_x, goal_y, area_x, area_y, w),        # penalty area
            segment(area_x, area_y, 300, area_y, w),
            segment(box_x, goal_y, box_x, box_y, w),           # goal area
            segment(box_x, box_y, 300, box_y, w),
            circle(166, 64, 2.2),                              # penalty spot
            intersect(ring(166, 64, 39, w), halfplane(0, -1, -area_y - 1.0)),  # arc outside the area
            intersect(ring(touch_x, goal_y, 7, w), halfplane(-1, 0, -touch_x), halfplane(0, -1, -goal_y)),
            segment(148, 8, 148, goal_y, 1.6),                 # goal
            segment(148, 8, 300, 8, 1.6),
        ]
        _Q_LINES = union(*parts)
    return _Q_LINES


def lineup_picture(x, y):
    """Colour of the line-up picture at pixel (x, y) (whole pixels)."""
    xc = x + 0.5
    yc = y + 0.5
    qx = 166.0 - abs(xc - 166.0)
    qy = 223.5 - abs(yc - 223.5)
    band = int((223.5 - qy + 14) // 28) % 2
    grass = (94, 168, 78) if band == 0 else (80, 150, 66)
    if qx < 19 or qy < 17:
        grass = mix(grass, (50, 100, 44), 0.35)
    grass = mix(grass, (0, 0, 0), 0.06 * _noise(x, y))
    cov = 0.5 - _lineup_lines()(qx, qy)
    if cov > 0:
        grass = _over(grass, LINE, min(1.0, cov))
    return tuple(grass) + (255,)


def lineup_area(px, py):
    """Painter: the part of the picture whose top-left is (px, py)."""
    return lambda r: r.paint(lambda x, y: lineup_picture(px + x, py + y))


# ---- The match pitch's pieces (sheet 13) ----------------------------------------------------

def centre_circle_quarter(r):
    # The circle's centre is the cell's bottom-right corner, where its mirror images meet.
    r.fill(intersect(ring(64, 64, 58.5, 3.0), halfplane(1, 0, 64), halfplane(0, 1, 64)), LINE)


def line_tile_vertical(r):
    r.paint(lambda x, y: LINE + (255,) if x < 3 else None)


def line_tile_horizontal(r):
    r.paint(lambda x, y: LINE + (255,) if y < 3 else None)


def penalty_arc(r):
    # Centred on the penalty spot, 36 pixels left of the region; the region's bottom rows are
    # drawn again mirrored, so the arc is symmetric about row 51.5.
    r.fill(intersect(ring(-36.5, 51.5, 58.5, 3.0), halfplane(-1, 0, -0.5)), LINE)


def goal_half(r):
    net = (236, 240, 236, 110)
    for x in range(6, 28, 3):
        r.fill(box(x, 0, x + 0.7, 22.5), net)
    for y in range(2, 23, 3):
        r.fill(box(4.5, y, 28, y + 0.7), net)
    r.fill(box(3.5, 0, 5.5, 24), LINE)          # back of the net
    r.fill(box(3.5, 22.5, 30, 24.5), LINE)      # side of the net
    r.fill(circle(29.5, 23.5, 2.2), (255, 255, 255))


def spot(r):
    r.fill(circle(3.5, 3.5, 2.8), LINE)


def corner_arc(r):
    r.fill(intersect(ring(-0.5, 9.5, 7.5, 2.4), halfplane(-1, 0, 0.5), halfplane(0, 1, 9.5)), LINE)


# ---- Grass (sheet 15) -----------------------------------------------------------------------

def grass(r):
    """128 x 64, repeating every 64 pixels both ways: mowing stripes 32 wide."""
    def colour(x, y):
        band = (x % 64) // 32
        base = (70, 146, 60) if band == 0 else (60, 130, 52)
        n = _noise(x, y)
        return tuple(mix(base, (30, 80, 26), 0.18 * n)) + (255,)
    r.paint(colour)


# ---- The small pitch of the action areas ----------------------------------------------------

def small_pitch_quarter(r):
    """The top-left quarter of a 224 x 128 pitch; its centre is the region's bottom-right corner."""
    w = 1.6
    lines = union(
        segment(2, 2, 2, 70, w), segment(2, 2, 120, 2, w),           # goal and touch line
        segment(111.5, 0, 111.5, 70, w),                              # halfway line
        ring(112, 64, 20, w),
        segment(2, 24, 38, 24, w), segment(38, 24, 38, 70, w),        # penalty area
        segment(2, 46, 14, 46, w), segment(14, 46, 14, 70, w),        # goal area
        circle(26, 63.5, 1.4),
    )

    def colour(x, y):
        band = (x // 16) % 2
        base = (84, 160, 70) if band == 0 else (72, 144, 60)
        cov = 0.5 - lines(x + 0.5, y + 0.5)
        if cov > 0:
            base = mix(base, LINE, min(1.0, cov))
        return tuple(base) + (255,)
    r.paint(colour)
