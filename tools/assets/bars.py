"""Stretchable pieces: bars, banners, ribbons, tabs, fields and buttons.

A piece that the program repeats or stretches along one direction is uniform along it; pieces
the program tints with a club colour are white and grey so that the tint gives the colour.
"""
from .canvas import box, circle, halfplane, intersect, mix, polygon, subtract, union
from .symbols import chevron, triangle


def _column_colour(profile, y):
    """Colour from a list of (y, colour) stops."""
    for (y0, c0), (y1, c1) in zip(profile, profile[1:]):
        if y <= y1:
            return mix(c0, c1, (y - y0) / float(y1 - y0 or 1))
    return profile[-1][1]


def _band(reg, sdf, profile, bbox=None):
    reg.fill(sdf, lambda x, y: _column_colour(profile, y), bbox)


GREY_BAR = [(0, (250, 250, 250)), (2, (236, 236, 236)), (0.45, (214, 214, 214)), (1.0, (150, 150, 150))]


def _scaled(profile, height):
    out = []
    for y, c in profile:
        out.append((y * height if isinstance(y, float) else y, c))
    return out


def header_bar(reg, height, total_width, left_radius=9.0, sweep=True):
    """Left end of a tinted header bar: the region holds the left part; the right part of the
    region is uniform so that its last columns serve as the stretched middle."""
    prof = [(0, (255, 255, 255)), (1.5, (246, 246, 246)), (height * 0.42, (222, 222, 222)),
            (height * 0.5, (196, 196, 196)), (height - 3, (150, 150, 150)), (height, (110, 110, 110))]
    _band(reg, box(0.5, 0, total_width + 40, height, left_radius), prof)
    if sweep:
        # A soft diagonal light near the left end only.
        def light(x, y):
            return (255, 255, 255, max(0.0, 60.0 - abs((x + y * 0.5) - 34.0) * 4.0))
        reg.fill(intersect(box(0.5, 1, 64, height * 0.48, left_radius), halfplane(1, 0, 62)), light)


def ribbon(reg, height, total_width):
    """Left end of a label ribbon (a notched tail), tinted."""
    notch = 10.0
    tail = polygon([(0, 0), (total_width + 30, 0), (total_width + 30, height), (0, height),
                    (notch, height / 2.0)])
    prof = [(0, (255, 255, 255)), (1.5, (238, 238, 238)), (height * 0.5, (214, 214, 214)),
            (height - 2, (170, 170, 170)), (height, (120, 120, 120))]
    # No fold or seam past the notch: the item's minute is drawn over the tail.
    _band(reg, tail, prof, (0, 0, reg.w, height + 1))


def club_banner_left(reg):
    """Left end of the club banner (64 high), tinted."""
    shape = polygon([(6, 0), (200, 0), (200, 64), (0, 64), (14, 32)])
    prof = [(0, (255, 255, 255)), (2, (240, 240, 240)), (30, (214, 214, 214)), (34, (196, 196, 196)),
            (61, (150, 150, 150)), (64, (110, 110, 110))]
    _band(reg, shape, prof)


def club_banner_middle(reg):
    prof = [(0, (255, 255, 255)), (2, (240, 240, 240)), (30, (214, 214, 214)), (34, (196, 196, 196)),
            (61, (150, 150, 150)), (64, (110, 110, 110))]
    reg.paint(lambda x, y: _column_colour(prof, y + 0.5))


def club_banner_right(reg):
    prof = [(0, (255, 255, 255)), (2, (240, 240, 240)), (30, (214, 214, 214)), (34, (196, 196, 196)),
            (61, (150, 150, 150)), (64, (110, 110, 110))]
    _band(reg, box(-40, 0, reg.w - 1, 64, 10.0), prof)


def banner_stripe_end(reg, left):
    """The gold lines along the banner's top and bottom edge: end of the pair."""
    gold = (236, 196, 84)
    for y in (5.0, 58.0):
        if left:
            reg.fill(box(9, y, 40, y + 1.8, 0.9), gold)
        else:
            reg.fill(box(-20, y, 7, y + 1.8, 0.9), gold)


def banner_stripe_line(reg, y):
    gold = (236, 196, 84)
    reg.paint(lambda x, yy: gold + (255,) if y <= yy < y + 2 else None)


def uniform_bar(reg, profile, x0=None, x1=None, radius=0.0, y0=0.0, y1=None):
    """A bar with rounded ends inside the region; a missing end runs on past the region."""
    y1 = reg.h if y1 is None else y1
    left = x0 if x0 is not None else -radius - 20
    right = x1 if x1 is not None else reg.w + radius + 20
    _band(reg, box(left, y0, right, y1, radius), [(y0 + a, c) for a, c in profile])


def light_button_profile(h):
    return [(0, (255, 255, 255)), (h * 0.5, (236, 236, 236)), (h - 2, (200, 200, 200)), (h, (150, 150, 150))]


def field(reg, part, x_offset=0):
    """The 24-pixel text field: dark inset with a light border. part: left, middle, right."""
    border = (150, 162, 180)
    body = lambda x, y: mix((16, 20, 26, 235), (34, 40, 50, 235), y / 24.0)
    if part == "middle":
        reg.paint(lambda x, y: border + (255,) if y in (0, 23) else body(x, y + 0.5))
        return
    if part == "left":
        outer = box(0.5, 0, 60, 24, 3.5)
        inner = box(1.5, 1, 60, 23, 2.5)
    else:
        outer = box(-60 + x_offset, 0, x_offset + 15.5, 24, 3.5)
        inner = box(-60 + x_offset, 1, x_offset + 14.5, 23, 2.5)
    reg.fill(outer, border)
    reg.fill(inner, body)


def caption_tab(reg, part):
    """The caption tab above a field (drawn 20 pixels above it; its lower rows hide behind)."""
    prof = [(0, (118, 134, 158, 245)), (2, (86, 100, 122, 245)), (24, (50, 60, 76, 245))]
    if part == "middle":
        reg.paint(lambda x, y: _column_colour(prof, y + 0.5))
    elif part == "left":
        _band(reg, box(0.5, 0, 40, 30, 4.0), prof)
    else:
        _band(reg, box(-40, 0, 7.5, 30, 4.0), prof)


def drop_arrow_end(reg):
    """The enabled drop-down end of a field: 16 pixels, a separator and a down arrow."""
    field(reg, "right", x_offset=0)
    reg.fill(box(0.5, 4, 1.5, 20), (90, 102, 120))
    triangle(reg, 8.5, 12.5, 8.0, "down", (226, 232, 240))


def tab(reg, selected, part):
    """A 32-high column of the tab strip; the visible tab is 26 high."""
    if selected:
        prof = [(0, (255, 255, 255)), (2, (240, 242, 245)), (26, (196, 202, 210))]
        edge = (255, 255, 255)
    else:
        prof = [(0, (120, 136, 160, 235)), (1.5, (66, 78, 98, 235)), (26, (34, 40, 52, 235))]
        edge = (130, 146, 170)
    if part == "middle":
        reg.paint(lambda x, y: _column_colour(prof, y + 0.5) if y < 26 else None)
        return
    if part == "left":
        _band(reg, box(0.5, 0, 40, 26, 5.0), prof)
        reg.fill(intersect(box(0.5, 0, 40, 26, 5.0), halfplane(1, 0, 1.5)), edge + (120,))
    else:
        _band(reg, box(-40, 0, 15.5, 26, 5.0), prof)
        reg.fill(intersect(box(-40, 0, 15.5, 26, 5.0), halfplane(-1, 0, -14.5)), (0, 0, 0, 110))


def tab_boundary(reg):
    """The two-pixel seam between two tabs (the rest is drawn over by the next tab)."""
    reg.paint(lambda x, y: ((12, 14, 18, 230) if x < 1 else (150, 160, 176, 200)) if x < 2 and y < 26 else None)


def rounded_button(reg, part):
    """buttonOld's rounded style: 64-high columns; the button body is rows 17-51."""
    top, bottom = 17.0, 51.0
    edge = (10, 52, 26)
    prof = [(top, edge), (top + 1, (132, 206, 138)), (top + 3, (70, 156, 86)), (top + 15, (36, 120, 58)),
            (top + 17, (24, 100, 44)), (bottom - 2, (18, 78, 36)), (bottom - 1, edge), (bottom, edge)]
    r = (bottom - top) / 2.0
    if part == "middle":
        reg.paint(lambda x, y: _column_colour(prof, y + 0.5) if top <= y < bottom else None)
        return
    if part == "left":
        # Straight from column 22 (the text area's left edge), a half disc before it.
        sdf = box(22 - r, top, 80, bottom, r)
    elif part == "right":
        sdf = box(-60, top, 15 + r, bottom, r)
    else:  # alternate right end: an arrow head pointing right
        sdf = polygon([(-60, top), (12, top), (31, (top + bottom) / 2.0), (12, bottom), (-60, bottom)])
    reg.fill(sdf, edge, (0, 0, reg.w, reg.h))
    reg.fill(lambda x, y: sdf(x, y) + 1.0, lambda x, y: _column_colour(prof, y), (0, 0, reg.w, reg.h))
