"""What every used cell of the sprite sheets holds.

PIECES is the table: one row per picture the program draws, giving the sheet, the cell size,
the first cell and the span in cells (columns x rows, as they lie on the sheet), the painter,
and where the program uses it. A painter draws into its region with the region's own
coordinates. Rows may carry checks that the generator enforces:
  tint     the program tints the piece with a club colour, so it must be white or grey;
  uniform  'x' or 'y': the program repeats or stretches it along that direction;
  light    the program draws it at low alpha, so it must be light;
  step     with uniform: the program draws the piece again every step pixels, so only its first
           step columns (or rows) hold ink; the rest would show past the piece that ends the run;
  sample   the row names part of another row's region that the program also draws on its own
           (no painter; it must hold ink and obey its checks).
Later screens add their cells by adding rows (and painters where none fits).
"""
import math

from . import bars, pitch
from .canvas import arc, box, circle, grow, halfplane, intersect, polygon, ring, shade, subtract, union, vgrad
from .symbols import (BLUE, GOLD, GREEN, GREY, INK, ORANGE, RED, SLATE, WHITE, YELLOW, arrow, ball, card,
                      chevron, coin, cross, disc_badge, envelope, exclamation, person, plus, question,
                      square_badge, star_icon, stroke, stroke_text, tick, triangle)


class Piece:
    def __init__(self, sheet, size, cell, paint=None, cols=1, rows=1, uses="", tint=False, uniform=None,
                 light=False, step=None):
        self.sheet = sheet
        self.size = size
        self.cell = cell
        self.cols = cols
        self.rows = rows
        self.paint = paint
        self.uses = uses
        self.tint = tint
        self.uniform = uniform
        self.light = light
        self.step = step

    def rect(self):
        per_row = 128 // self.size
        col, row = self.cell % per_row, self.cell // per_row
        return (col * self.size, row * self.size, self.cols * self.size, self.rows * self.size)


def P(sheet, size, cell, paint=None, **kw):
    return Piece(sheet, size, cell, paint, **kw)


# ---- Painters: small icons -----------------------------------------------------------------

def icon_disc(colour, symbol, *args):
    def paint(r):
        c = r.w / 2.0
        disc_badge(r, c, c, r.w * 0.42, colour)
        if symbol:
            symbol(r, c, c, r.w * 0.5, *args)
    return paint


def icon_square(colour, symbol=None, outline_only=False):
    def paint(r):
        s = r.w
        if outline_only:
            r.fill(subtract(box(1.5, 1.5, s - 1.5, s - 1.5, 2.5), box(3, 3, s - 3, s - 3, 1.5)), colour)
            r.fill(box(3, 3, s - 3, s - 3, 1.5), (30, 34, 40, 150))
            return
        square_badge(r, 1.5, 1.5, s - 1.5, s - 1.5, colour, 2.5)
        if symbol:
            symbol(r, s / 2.0, s / 2.0, s * 0.58)
    return paint


def p_star(r):
    star_icon(r, r.w / 2.0, r.h / 2.0 + 0.3, r.w * 0.44)


def p_coin(cx, cy, rad):
    return lambda r: coin(r, cx, cy, rad)


def p_banned(r):
    disc_badge(r, 8, 8, 6.8, RED)
    r.fill(box(4, 6.8, 12, 9.2, 0.6), WHITE)


def p_player(colour):
    def paint(r):
        disc_badge(r, 8, 8, 6.8, colour)
        person(r, 8, 9, 9.5, WHITE)
    return paint


def p_arrow_button(hover):
    def paint(r):
        square_badge(r, 1.5, 1.5, 14.5, 14.5, (96, 110, 132) if hover else (52, 60, 74), 2.5)
        triangle(r, 8, 8.5, 7.5, "down", WHITE if hover else (214, 220, 228))
    return paint


def p_injured(r):
    disc_badge(r, 8, 8, 6.8, (240, 240, 240))
    r.fill(box(6.6, 3.6, 9.4, 12.4, 0.4), RED)
    r.fill(box(3.6, 6.6, 12.4, 9.4, 0.4), RED)


def p_loan(r):
    disc_badge(r, 8, 8, 6.8, BLUE)
    stroke(r, [(6.0, 4.5), (6.0, 11.2), (10.8, 11.2)], 2.0, WHITE)


def p_warning(size):
    def paint(r):
        s = size
        pts = [(s * 0.5, s * 0.08), (s * 0.96, s * 0.9), (s * 0.04, s * 0.9)]
        r.fill(grow(polygon(pts), max(0.8, s / 20.0)), (120, 80, 0))
        r.fill(polygon(pts), vgrad(0, (255, 226, 90), s, (236, 170, 20)))
        exclamation(r, s * 0.5, s * 0.6, s * 0.5, INK)
    return paint


def p_big_warning(r):
    s = r.w
    pts = [(s * 0.5, s * 0.1), (s * 0.94, s * 0.88), (s * 0.06, s * 0.88)]
    r.fill(grow(polygon(pts), 2.5), (120, 40, 10))
    r.fill(polygon(pts), vgrad(0, (255, 150, 60), s, (214, 60, 24)))
    exclamation(r, s * 0.5, s * 0.6, s * 0.48, WHITE)


def p_up(r):
    triangle(r, 8, 8, 11, "up", (70, 200, 90), (20, 80, 30))


def p_down(r):
    triangle(r, 8, 8, 11, "down", (230, 70, 60), (100, 20, 16))


def p_dot(colour):
    def paint(r):
        disc_badge(r, 8, 8, 6.5, colour)
    return paint


def p_nav_arrow(direction):
    def paint(r):
        triangle(r, 8, 8, 11, direction, (236, 240, 246), (30, 36, 46))
    return paint


def p_marker(r):
    pts = [(8, 2), (14, 8), (8, 14), (2, 8)]
    r.fill(grow(polygon(pts), 1.0), (110, 50, 0))
    r.fill(polygon(pts), vgrad(2, (255, 190, 90), 14, ORANGE))


def p_small_button(colour, part):
    """Small colour buttons: 16-pixel tiles, one row high."""
    top, bottom = 0.5, 15.5
    prof = [(0, shade(colour, -0.55)), (1, shade(colour, 0.45)), (3, shade(colour, 0.15)), (8, colour),
            (14, shade(colour, -0.3)), (16, shade(colour, -0.6))]

    def col(x, y):
        return bars._column_colour(prof, y)
    def paint(r):
        if part == "middle":
            r.paint(lambda x, y: col(x, y + 0.5))
        elif part == "left":
            r.fill(box(0.5, top, 40, bottom, 4.0), col)
        else:
            r.fill(box(-40, top, 15.5, bottom, 4.0), col)
    return paint


def p_card(colour):
    def paint(r):
        card(r, 4.5, 2.5, 12, 13.5, colour)
    return paint


def p_in_out(direction, colour):
    def paint(r):
        arrow(r, 8, 8, 13, direction, colour, shade(colour, -0.6))
    return paint


def p_level_mark(k):
    """An empty rating-level mark: the outline of the bar that a filled mark k would be."""
    def paint(r):
        top = 13 - 2 * k
        r.fill(subtract(box(0, top, 4, 15), box(1, top + 1, 3, 14)), (170, 176, 186, 230))
    return paint


def p_ball(r):
    ball(r, 8, 8, 6.6)


def p_whistle(r):
    """A referee's whistle: the mark of a match event that has no icon of its own (a goal, a
    substitution). Silver, with a dark rim that reads on the white ribbon and on dark panels."""
    rim, metal = (44, 48, 56), vgrad(3, (246, 248, 252), 14, (150, 158, 170))
    chamber = circle(6.0, 9.6, 4.4)
    mouth = box(5.0, 5.2, 15.0, 9.0, 1.0)
    body = union(chamber, mouth)
    r.fill(grow(body, 0.9), rim, (0, 0, 16, 16))
    r.fill(body, metal, (0, 0, 16, 16))
    # The opening on the chamber's top and the ring for the cord.
    r.fill(box(7.6, 5.2, 10.0, 6.6), rim, (0, 0, 16, 16))
    r.fill(circle(6.0, 9.6, 1.5), rim, (0, 0, 16, 16))
    r.fill(ring(2.4, 3.6, 1.7, 0.9), rim, (0, 0, 16, 16))


# ---- Painters: icon pictures (32 and 64 pixels) --------------------------------------------

def p_button24(base, symbol):
    """A 24-pixel button in the top-left of a 32-pixel cell (its hit box is there)."""
    def paint(r):
        square_badge(r, 1, 1, 23, 23, base, 4.0)
        symbol(r)
    return paint


def p_digit_arrow(base):
    def paint(r):
        square_badge(r, 0, 5, 15, 16, base, 2.5)
        triangle(r, 7.5, 10.5, 7, "up", WHITE)
    return paint


def sym_tri(direction, colour=WHITE):
    return lambda r: triangle(r, 12, 12.5, 11, direction, colour)


def sym_list(r):
    for y in (7.5, 12, 16.5):
        r.fill(box(6, y - 1, 18, y + 1, 0.8), WHITE)


def p_media(base, kind):
    """Viewer controls: a 30-pixel disc with a symbol."""
    def paint(r):
        disc_badge(r, 16, 16, 14.5, base)
        if kind == "play":
            r.fill(polygon([(12, 8.5), (24, 16), (12, 23.5)]), WHITE)
        elif kind == "pause":
            r.fill(box(10.5, 9, 14, 23, 0.8), WHITE)
            r.fill(box(18, 9, 21.5, 23, 0.8), WHITE)
        elif kind == "end":
            r.fill(polygon([(8, 9), (15, 16), (8, 23)]), WHITE)
            r.fill(polygon([(15, 9), (22, 16), (15, 23)]), WHITE)
            r.fill(box(22, 9, 25, 23, 0.6), WHITE)
        elif kind == "exit":
            cross(r, 16, 16, 17, WHITE, 3.2)
        elif kind == "speed":
            r.fill(arc(16, 18, 9, 2.6, 160, 20), WHITE)
            stroke(r, [(16, 18), (21.5, 11.5)], 2.4, WHITE)
            r.fill(circle(16, 18, 2.2), WHITE)
    return paint


def p_disc(r):
    r.fill(circle(11, 8.5, 9.5), (255, 255, 255))


def p_ring(r):
    r.fill(ring(11, 8.5, 8.6, 2.2), (255, 255, 255))


def p_card32(colour):
    def paint(r):
        card(r, 1, 2, 10, 15, colour)
    return paint


def p_strip(part):
    prof = [(0, (110, 126, 150, 220)), (1.5, (40, 50, 66, 215)), (30, (18, 24, 34, 215)), (32, (70, 84, 104, 220))]
    def paint(r):
        if part == "middle":
            r.paint(lambda x, y: bars._column_colour(prof, y + 0.5))
        elif part == "left":
            r.fill(box(0.5, 0, 60, 32, 6), lambda x, y: bars._column_colour(prof, y))
        else:
            r.fill(box(-30, 0, 31.5, 32, 6), lambda x, y: bars._column_colour(prof, y))
    return paint


def p_ok32(r):
    disc_badge(r, 16, 16, 13, GREEN)
    tick(r, 16, 16.5, 15, WHITE, 3.2)


def p_shirt_icon(r):
    pts = [(10, 6), (22, 6), (29, 11), (26, 16), (23, 14), (23, 27), (9, 27), (9, 14), (6, 16), (3, 11)]
    r.fill(grow(polygon(pts), 1), (20, 40, 70))
    r.fill(polygon(pts), vgrad(6, (110, 170, 240), 27, (50, 110, 190)))
    coin(r, 16, 18, 4.6)


def p_tactics(s):
    def paint(r):
        k = s / 32.0
        r.fill(box(5 * k, 4 * k, 27 * k, 29 * k, 2 * k), (120, 84, 40))
        r.fill(box(7 * k, 7 * k, 25 * k, 27 * k, 1 * k), (244, 244, 236))
        r.fill(box(12 * k, 2.5 * k, 20 * k, 6.5 * k, 1.2 * k), (170, 176, 186))
        cross(r, 11.5 * k, 12 * k, 5.5 * k, (200, 40, 40), 1.6 * k)
        r.fill(ring(20.5 * k, 21 * k, 2.6 * k, 1.5 * k), (30, 90, 200))
        stroke(r, [(13 * k, 16 * k), (15 * k, 21 * k), (18 * k, 21 * k)], 1.3 * k, (40, 40, 40))
    return paint


def p_players(r):
    person(r, 12, 15, 13, (170, 190, 214))
    person(r, 20, 17, 15, WHITE)


def p_heart(r):
    def heart(x, y):
        x = (x - 16) / 11.0
        y = (y - 15) / 11.0
        y = -y + 0.25
        v = (x * x + y * y - 1) ** 3 - x * x * y * y * y
        return v * 6.0
    r.fill(heart, vgrad(4, (255, 110, 110), 28, (200, 30, 40)))
    stroke(r, [(7, 16), (12, 16), (14, 12), (17, 21), (19, 16), (25, 16)], 1.6, WHITE)


def p_football(r):
    ball(r, 16, 16, 12)


def p_dumbbell(r):
    c = (200, 206, 214)
    r.fill(box(8, 14.5, 24, 17.5, 1), c)
    for x0 in (4, 23):
        r.fill(box(x0, 9, x0 + 5, 23, 1.5), vgrad(9, (150, 156, 166), 23, (90, 96, 106)))


def p_goal_net(r):
    r.fill(subtract(box(4, 7, 28, 25), box(6.5, 9.5, 25.5, 25)), WHITE)
    for x in range(8, 26, 4):
        r.fill(box(x, 9.5, x + 0.8, 25), (220, 220, 220, 150))
    for y in range(12, 25, 4):
        r.fill(box(6.5, y, 25.5, y + 0.8), (220, 220, 220, 150))
    ball(r, 20, 20, 5)


def p_banknote(r):
    r.fill(box(3, 9, 29, 23, 2), (30, 90, 40))
    r.fill(box(4, 10, 28, 22, 1.5), vgrad(10, (150, 220, 140), 22, (80, 170, 90)))
    r.fill(circle(16, 16, 4), (40, 120, 50))
    r.fill(circle(16, 16, 2.6), (170, 230, 160))


def p_crowd(r):
    person(r, 9, 18, 11, (160, 176, 200))
    person(r, 23, 18, 11, (160, 176, 200))
    person(r, 16, 16, 14, WHITE)


def p_exchange(r):
    arrow(r, 14, 11, 16, "right", (90, 200, 110), (20, 70, 30))
    arrow(r, 18, 21, 16, "left", (240, 110, 90), (90, 30, 20))


def p_balance(r):
    for i, h in enumerate((8, 14, 11, 19)):
        x = 5 + i * 6
        r.fill(box(x, 26 - h, x + 4.5, 26, 0.8), vgrad(26 - h, (120, 200, 250), 26, (40, 110, 200)))
    r.fill(box(3, 26, 29, 27.5), WHITE)


def p_tv(r):
    stroke(r, [(12, 3), (16, 8), (20, 3)], 1.4, (200, 206, 214))
    r.fill(box(3, 8, 29, 27, 3), (60, 66, 76))
    r.fill(box(5.5, 10.5, 26.5, 24.5, 1.5), vgrad(10, (120, 190, 250), 25, (40, 100, 180)))


def p_header_art(r):
    """The menu's header: a ball and the game's name."""
    ball(r, 15, 16, 11)
    stroke_text(r, "QUORVALE", 33, 10.5, 11, (236, 240, 246), 1.7, 1.5)
    r.fill(box(33, 25, 124, 26.2, 0.5), (90, 190, 110))


def p_menu_icon(state, symbol):
    bases = {"normal": (58, 70, 88), "hover": (92, 122, 160), "disabled": (46, 48, 52),
             "warn": (226, 132, 30), "warnhover": (250, 170, 60), "error": (200, 50, 44),
             "errorhover": (240, 90, 80)}

    def paint(r):
        square_badge(r, 1, 1, 23, 23, bases[state], 4.0)
        fg = (110, 112, 116) if state == "disabled" else WHITE
        symbol(r, fg)
    return paint


def m_back(r, fg):
    arrow(r, 12, 12, 15, "left", fg)


def m_forward(r, fg):
    arrow(r, 12, 12, 15, "right", fg)


def m_submit(r, fg):
    arrow(r, 12, 10.5, 12, "up", fg)
    r.fill(box(6, 17, 18, 19, 0.6), fg)


def m_download(r, fg):
    arrow(r, 12, 10.5, 12, "down", fg)
    r.fill(box(6, 17, 18, 19, 0.6), fg)


def m_error(r, fg):
    exclamation(r, 12, 12, 16, fg)


def m_sync(r, fg):
    r.fill(arc(12, 12, 6.5, 2.2, 200, 330), fg)
    r.fill(arc(12, 12, 6.5, 2.2, 20, 150), fg)
    r.fill(polygon([(17.5, 5.5), (19.5, 11), (14, 10)]), fg)
    r.fill(polygon([(6.5, 18.5), (4.5, 13), (10, 14)]), fg)


def m_ok(r, fg):
    tick(r, 12, 12.5, 13, (120, 230, 130) if fg == WHITE else fg, 2.6)


def p_new_player(r):
    disc_badge(r, 8, 8, 6.8, (60, 140, 230))
    stroke(r, [(5.5, 11), (5.5, 5), (10.5, 11), (10.5, 5)], 1.6, WHITE)


def p_rise_arrow(r):
    arrow(r, 8, 8, 13, "up", (80, 210, 100), (20, 80, 30))


def p_fall_arrow(r):
    arrow(r, 8, 8, 13, "down", (240, 80, 70), (100, 20, 16))


def p_scroll_arrow(r):
    r.fill(box(0.5, 0.5, 14.5, 14.5, 3), (40, 46, 56))
    r.fill(box(1.5, 1.5, 13.5, 13.5, 2.2), vgrad(1, (120, 132, 150), 14, (70, 80, 96)))
    triangle(r, 7.5, 8, 8, "down", (235, 240, 246))


THUMB = [(0, (90, 98, 110)), (1.5, (230, 234, 240)), (7.5, (186, 192, 202)), (13.5, (140, 146, 156)), (15, (80, 86, 96))]


def p_thumb_end(r):
    r.fill(box(0.5, 1, 14.5, 40, 6.5), lambda x, y: bars._column_colour(THUMB, x))


def p_thumb_middle(r):
    r.paint(lambda x, y: bars._column_colour(THUMB, x + 0.5) + (255,) if x < 15 else None)


def p_added_mark(colour):
    def paint(r):
        r.fill(box(0.5, 1.5, 6, 12.5, 2.2), shade(colour, -0.5))
        r.fill(box(1.3, 2.3, 5.2, 11.7, 1.6), vgrad(2, shade(colour, 0.35), 12, colour))
    return paint


def p_title_strip(part):
    """The 24-pixel banner title strip (8-pixel cells, 2 x 3 blocks)."""
    prof = [(0, (120, 140, 168, 240)), (1.5, (62, 76, 98, 240)), (12, (40, 50, 66, 240)), (23, (22, 28, 38, 240)),
            (24, (60, 72, 92, 240))]
    def paint(r):
        if part == "middle":
            r.paint(lambda x, y: bars._column_colour(prof, y + 0.5))
        elif part == "left":
            r.fill(box(0.5, 0, 40, 24, 4), lambda x, y: bars._column_colour(prof, y))
        else:
            r.fill(box(-24, 0, 15.5, 24, 4), lambda x, y: bars._column_colour(prof, y))
    return paint


def p_retiring(r):
    c = (200, 170, 120)
    r.fill(polygon([(4, 2.5), (12, 2.5), (8, 8)]), c)
    r.fill(polygon([(8, 8), (12, 13.5), (4, 13.5)]), c)
    r.fill(box(3, 1.5, 13, 3, 0.5), (110, 80, 50))
    r.fill(box(3, 13, 13, 14.5, 0.5), (110, 80, 50))


def p_clock(r):
    disc_badge(r, 8, 8, 6.8, (236, 236, 236))
    stroke(r, [(8, 4.2), (8, 8), (11, 9.5)], 1.4, INK)


def p_spot(r):
    disc_badge(r, 8, 8, 6.8, (50, 150, 60))
    r.fill(circle(8, 8, 2.5), WHITE)


def p_exchange_small(r):
    arrow(r, 7, 5.5, 9, "right", (90, 210, 110), (20, 70, 30))
    arrow(r, 9, 10.5, 9, "left", (240, 120, 100), (90, 30, 20))


def p_gavel(r):
    stroke(r, [(5, 11), (11, 5)], 2.2, (150, 100, 50))
    r.fill(polygon([(7, 2), (13, 8), (11, 10), (5, 4)]), (200, 150, 80))
    r.fill(box(1, 12.5, 9, 14.5, 0.6), (120, 80, 40))


def p_tail(colour):
    def paint(r):
        chevron(r, 4, 8, 7, "right", colour, 1.6)
    return paint


def p_comment(r):
    r.fill(union(box(1.5, 2.5, 14.5, 11, 3), polygon([(4, 10), (8, 10), (3.5, 14)])), (220, 226, 236))
    for x in (5, 8, 11):
        r.fill(circle(x, 6.8, 0.9), (70, 80, 96))


def p_envelope(read):
    def paint(r):
        if read:
            envelope(r, 1.5, 3.5, 14.5, 12.5, (150, 154, 160), (90, 94, 100))
        else:
            envelope(r, 1.5, 3.5, 14.5, 12.5, (255, 224, 110), (170, 120, 20))
    return paint


def p_report(active):
    def paint(r):
        pole = (200, 200, 200) if active else (120, 120, 120)
        r.fill(box(3, 2, 4.5, 14.5), pole)
        flag = (230, 60, 50) if active else (130, 110, 110)
        r.fill(polygon([(4.5, 2.5), (13.5, 5), (4.5, 8.5)]), flag)
    return paint


def p_handshake(r):
    r.fill(union(box(1, 2, 10, 9, 2.5), polygon([(3, 8), (6, 8), (2, 11)])), (120, 190, 250))
    r.fill(union(box(6, 6, 15, 13, 2.5), polygon([(13, 12), (10, 12), (14, 15)])), (250, 200, 90))


def p_in_box(incoming):
    def paint(r):
        r.fill(subtract(box(1.5, 3, 14.5, 14.5, 1.5), box(3, 4.5, 13, 13, 0.8)), (190, 196, 206))
        if incoming:
            arrow(r, 8, 8.5, 10, "down", (90, 210, 110), (20, 70, 30))
        else:
            arrow(r, 8, 7.5, 10, "up", (240, 110, 90), (90, 30, 20))
    return paint


def p_bar16(part):
    """The 16-high value bar (tinted): rows 2-13."""
    prof = [(2, (255, 255, 255)), (3, (240, 240, 240)), (8, (210, 210, 210)), (13, (150, 150, 150)), (14, (120, 120, 120))]
    def paint(r):
        if part == "middle":
            r.paint(lambda x, y: bars._column_colour(prof, y + 0.5) if 2 <= y < 14 else None)
        elif part == "left":
            r.fill(box(0.5, 2, 40, 14, 5), lambda x, y: bars._column_colour(prof, y))
        else:
            r.fill(box(-24, 2, 15.5, 14, 5), lambda x, y: bars._column_colour(prof, y))
    return paint


PIP_COLOURS = [(220, 64, 52), (244, 150, 44), (196, 212, 60), (64, 190, 84)]


def p_pips(r):
    """Rating pips: 4-pixel cells, three high; groups 0-3, then the same highlighted."""
    for i in range(8):
        c = PIP_COLOURS[i % 4]
        if i >= 4:
            c = shade(c, 0.35)
        x0 = 4 * i
        r.fill(box(x0 + 0.2, 0.5, x0 + 3.8, 11.5, 1.2), vgrad(0, shade(c, 0.3), 12, shade(c, -0.2)),
               (x0 - 1, 0, x0 + 5, 12))


def p_prog(part, filled):
    """Progress and comparison bar pieces: two 16-pixel cells high, the bar in rows 5-26."""
    if filled:
        prof = [(5, (20, 70, 30)), (6, (140, 230, 140)), (10, (70, 190, 90)), (20, (40, 140, 60)), (25, (24, 96, 40)),
                (26, (12, 50, 20))]
    else:
        prof = [(5, (120, 120, 120)), (6, (250, 250, 250)), (10, (226, 226, 226)), (20, (196, 196, 196)),
                (25, (160, 160, 160)), (26, (110, 110, 110))]
    def paint(r):
        col = lambda x, y: bars._column_colour(prof, y)
        if part == "middle":
            r.paint(lambda x, y: bars._column_colour(prof, y + 0.5) if 5 <= y < 26 else None)
        elif part == "left":
            r.fill(box(0.5, 5, 40, 26, 8), col)
        else:
            r.fill(box(-24, 5, 15.5, 26, 8), col)
    return paint


def p_status(part):
    prof = [(1, (140, 156, 180)), (2, (70, 84, 106)), (14, (46, 56, 72)), (27, (28, 34, 44)), (28, (90, 104, 126))]
    def paint(r):
        col = lambda x, y: bars._column_colour(prof, y)
        if part == "middle":
            r.paint(lambda x, y: bars._column_colour(prof, y + 0.5) if 1 <= y < 28 else None)
        else:
            r.fill(box(0.5, 1, 40, 28, 8), col)
    return paint


def p_trophy(r):
    """A cup, 48 x 64."""
    gold = vgrad(0, (255, 236, 150), 64, (190, 130, 30))
    dark = (120, 80, 10)
    cup = polygon([(8, 6), (40, 6), (38, 22), (31, 32), (17, 32), (10, 22)])
    r.fill(grow(cup, 1.2), dark)
    r.fill(cup, gold)
    for cx in (7.5, 40.5):
        r.fill(ring(cx, 15, 5.5, 2.6), dark)
        r.fill(ring(cx, 15, 5.5, 1.4), gold)
    r.fill(box(21, 31, 27, 44), dark)
    r.fill(box(22, 31, 26, 44), gold)
    r.fill(box(13, 44, 35, 50, 1.5), dark)
    r.fill(box(14, 45, 34, 49, 1), gold)
    r.fill(box(10, 50, 38, 60, 1.5), (70, 50, 30))
    r.fill(box(11, 51, 37, 59, 1), vgrad(51, (130, 96, 60), 59, (80, 56, 34)))
    r.fill(box(16, 53, 32, 56.5, 0.5), (230, 200, 120))
    r.fill(box(13, 8, 17, 24, 2), (255, 250, 220, 120))


def p_score_box(r):
    r.fill(box(3, 3, 61, 61, 8), (120, 140, 170))
    r.fill(box(4.5, 4.5, 59.5, 59.5, 6.5), vgrad(4, (44, 54, 72), 60, (12, 16, 24)))
    r.fill(box(6, 6, 58, 30, 5), (255, 255, 255, 20))


def p_goal_box(r):
    """The centre box's frame around a light face: the goals on it are black."""
    r.fill(box(3, 3, 61, 61, 8), (120, 140, 170))
    r.fill(box(4.5, 4.5, 59.5, 59.5, 6.5), vgrad(4, (236, 240, 246), 60, (188, 196, 210)))
    r.fill(box(6, 6, 58, 30, 5), (255, 255, 255, 60))


def p_academy(r):
    ball(r, 32, 40, 16)
    cap = polygon([(32, 8), (58, 18), (32, 28), (6, 18)])
    r.fill(grow(cap, 1.5), (10, 14, 20))
    r.fill(cap, vgrad(8, (70, 80, 100), 28, (30, 36, 48)))
    r.fill(box(22, 20, 42, 30, 2), (30, 36, 48))
    stroke(r, [(50, 21), (50, 34)], 1.6, GOLD)
    r.fill(circle(50, 35, 2.4), GOLD)


def p_stadium(r):
    bowl = polygon([(4, 30), (60, 30), (54, 54), (10, 54)])
    r.fill(grow(bowl, 1.5), (20, 24, 30))
    r.fill(bowl, vgrad(30, (180, 188, 200), 54, (110, 118, 130)))
    r.fill(polygon([(12, 34), (52, 34), (48, 48), (16, 48)]), vgrad(34, (80, 170, 80), 48, (40, 120, 50)))
    r.fill(box(31, 34, 33, 48), (230, 240, 230, 180))
    for x in (6, 58):
        r.fill(box(x - 1.2, 8, x + 1.2, 30), (150, 156, 166))
        r.fill(box(x - 5, 5, x + 5, 11, 1.5), (250, 240, 170))


def p_megaphone(r):
    body = polygon([(12, 26), (40, 12), (46, 12), (46, 52), (40, 52), (12, 38)])
    r.fill(grow(body, 1.5), (20, 24, 30))
    r.fill(body, vgrad(12, (250, 130, 90), 52, (200, 60, 40)))
    r.fill(box(6, 25, 14, 39, 2), (200, 206, 214))
    r.fill(box(20, 38, 27, 52, 2), (150, 156, 166))
    r.fill(arc(46, 32, 9, 2.2, -35, 35), (240, 240, 240))
    r.fill(arc(46, 32, 15, 2.2, -35, 35), (240, 240, 240))


def p_training(r):
    cone = polygon([(32, 8), (44, 48), (20, 48)])
    r.fill(grow(cone, 1.5), (110, 40, 0))
    r.fill(cone, vgrad(8, (255, 170, 70), 48, (230, 100, 20)))
    r.fill(polygon([(27.5, 24), (36.5, 24), (38.5, 31), (25.5, 31)]), WHITE)
    r.fill(box(14, 47, 50, 53, 2), (200, 80, 20))
    ball(r, 50, 48, 8)


def p_construction(r):
    r.fill(box(8, 54, 56, 58), (90, 96, 106))
    r.fill(box(16, 10, 20, 54), (240, 180, 40))
    r.fill(box(12, 8, 54, 13, 1), (240, 180, 40))
    for x in range(18, 54, 6):
        stroke(r, [(x, 8.5), (x + 3, 12.5)], 1, (150, 100, 20))
    stroke(r, [(44, 13), (44, 30)], 1.2, (200, 206, 214))
    r.fill(box(39, 30, 49, 38, 1), (150, 156, 166))
    r.fill(box(30, 40, 56, 54, 2), vgrad(40, (220, 120, 80), 54, (170, 70, 40)))


def p_coin_stack(r):
    for i, y in enumerate((50, 43, 36, 29)):
        r.fill(box(12, y - 4, 44, y + 4, 4), (150, 104, 20))
        r.fill(box(13, y - 3, 43, y + 3, 3), vgrad(y - 3, (255, 226, 120), y + 3, (214, 152, 34)))
    arrow(r, 50, 24, 22, "up", (90, 210, 110), (20, 70, 30))


def p_clipboard_big(r):
    p_tactics(64)(r)


def p_transfer_big(r):
    arrow(r, 28, 22, 30, "right", (90, 200, 110), (20, 70, 30))
    arrow(r, 36, 42, 30, "left", (240, 110, 90), (90, 30, 20))
    coin(r, 32, 32, 8)


PIECES = []


def add(*rows):
    PIECES.extend(rows)


# ---- Sheet 1: icons (16-pixel cells) -------------------------------------------------------

add(
    P(1, 16, 3, p_star, uses="skill mark reached (skills box)"),
    P(1, 16, 6, p_coin(7.5, 8.5, 5.5), uses="currency beside money"),
    P(1, 16, 21, p_coin(8.5, 7.5, 6.8), uses="currency beside money in font 1"),
    P(1, 16, 7, p_banned, uses="banned / suspension; news kind 11"),
    P(1, 16, 11, p_player((70, 96, 130)), uses="team selection player icon"),
    P(1, 16, 12, p_player((230, 170, 40)), uses="team selection player icon, hover"),
    P(1, 16, 13, p_arrow_button(False), uses="drop-down arrow button"),
    P(1, 16, 14, p_arrow_button(True), uses="drop-down arrow button, hover"),
    P(1, 16, 15, p_injured, uses="injured; news kind 10"),
    P(1, 16, 16, p_loan, uses="on loan"),
    P(1, 16, 17, icon_disc((110, 114, 120), plus), uses="add icon, disabled"),
    P(1, 16, 35, icon_disc(GREEN, plus), uses="pick / add icon"),
    P(1, 16, 40, icon_disc((120, 220, 90), plus), uses="pick / add icon, hover"),
    P(1, 16, 18, p_warning(16), uses="warning and alert icon"),
    P(1, 16, 19, p_up, uses="change up"),
    P(1, 16, 20, p_down, uses="change down"),
    P(1, 16, 24, icon_square(GREEN, lambda r, x, y, s: tick(r, x, y, s)), uses="confirm / OK; pick box, hover"),
    P(1, 16, 25, icon_square((170, 176, 186), outline_only=True), uses="pick box"),
    P(1, 16, 26, icon_square(RED, lambda r, x, y, s: cross(r, x, y, s)), uses="cancel / reject button icon"),
    P(1, 16, 30, p_dot((226, 48, 40)), uses="menu badge; progress dot lit"),
    P(1, 16, 31, p_dot((74, 80, 90)), uses="progress dot unlit"),
    P(1, 16, 32, p_nav_arrow("left"), uses="previous round; sign-up back"),
    P(1, 16, 33, p_nav_arrow("right"), uses="next round; sign-up next; next news item"),
    P(1, 16, 34, p_marker, uses="marked match"),
    P(1, 16, 37, icon_disc(GREEN, tick), uses="accept"),
    P(1, 16, 38, icon_disc(RED, cross), uses="reject; remove / delete icon hover; cancel offer"),
    P(1, 16, 39, icon_disc(ORANGE, question), uses="consider; proposed"),
    P(1, 16, 41, icon_disc((120, 124, 132), cross), uses="remove / delete icon"),
    P(1, 16, 43, p_small_button((46, 150, 64), "left"), uses="small button style 1"),
    P(1, 16, 44, p_small_button((46, 150, 64), "middle"), uniform="x", uses="small button style 1"),
    P(1, 16, 45, p_small_button((46, 150, 64), "right"), uses="small button style 1"),
    P(1, 16, 46, p_small_button((196, 48, 40), "left"), uses="small button style 2"),
    P(1, 16, 47, p_small_button((196, 48, 40), "middle"), uniform="x", uses="small button style 2"),
    P(1, 16, 48, p_small_button((196, 48, 40), "right"), uses="small button style 2"),
    P(1, 16, 49, p_small_button((60, 96, 150), "left"), uses="small button style 3"),
    P(1, 16, 50, p_small_button((60, 96, 150), "middle"), uniform="x", uses="small button style 3"),
    P(1, 16, 51, p_small_button((60, 96, 150), "right"), uses="small button style 3"),
    P(1, 16, 52, p_card((214, 30, 36)), uses="sent off"),
    P(1, 16, 53, p_card((250, 214, 40)), uses="booked"),
    P(1, 16, 54, p_in_out("left", (230, 70, 60)), uses="went off"),
    P(1, 16, 55, p_in_out("right", (70, 200, 90)), uses="came on"),
    P(1, 16, 63, p_ball, uses="goal"),
    P(1, 16, 62, p_whistle, uses="commentary item kind 4 (another match event)"),
    # Mark 0 would be cell 62, which the report's kind-4 icon holds.
    P(1, 16, 42, p_level_mark(0), uses="empty level mark 0 of option rows"),
)
# The number editor's digit arrows (large style): the button at the bottom of the cell, right
# above a digit box; drawn flipped below it for down.
add(
    P(1, 16, 8, p_digit_arrow((58, 70, 88)), uses="number editor digit up; flipped: digit down"),
    P(1, 16, 9, p_digit_arrow((92, 122, 160)), uses="number editor digit up, hover; flipped: digit down, hover"),
)
for k in range(1, 7):
    add(P(1, 16, 62 - k, p_level_mark(k), uses="empty level mark %d of option rows" % k))

# ---- Sheet 2: the rounded button (32-pixel cells, columns of two) --------------------------

add(
    P(2, 32, 8, lambda r: bars.rounded_button(r, "left"), rows=2, uses="rounded button, left end"),
    P(2, 32, 10, lambda r: bars.rounded_button(r, "middle"), rows=2, uniform="x", step=10, uses="rounded button, 10-pixel steps"),
    P(2, 32, 3, lambda r: bars.rounded_button(r, "middle"), rows=2, uniform="x", step=1, uses="rounded button, 1-pixel steps"),
    P(2, 32, 11, lambda r: bars.rounded_button(r, "right"), rows=2, uses="rounded button, right end"),
    P(2, 32, 9, lambda r: bars.rounded_button(r, "arrow"), rows=2, uses="rounded button, alternate right end"),
)

# ---- Sheets 3, 5 and 9: the line-up pitch --------------------------------------------------

add(
    P(3, 128, 0, pitch.lineup_area(38, 0), uses="line-up pitch, top quarter"),
    P(9, 64, 0, pitch.lineup_area(0, 0), rows=2, uses="line-up pitch, left edge, top"),
    P(9, 64, 1, pitch.lineup_area(0, 128), rows=2, uses="line-up pitch, left edge, middle"),
    P(5, 64, 0, pitch.lineup_area(38, 128), cols=2, uses="line-up pitch, below the penalty area"),
    P(5, 32, 8, pitch.lineup_area(38, 192), cols=4, uses="line-up pitch, halfway"),
)

# ---- Sheet 4: strips, scroll bar, marks and the menu's icons -------------------------------

add(
    P(4, 8, 0, p_title_strip("left"), cols=2, rows=3, uses="banner title strip, left"),
    P(4, 8, 2, p_title_strip("middle"), cols=2, rows=3, uniform="x", step=1, uses="banner title strip, middle"),
    P(4, 8, 4, p_title_strip("right"), cols=2, rows=3, uses="banner title strip, right"),
    P(4, 16, 6, p_star, uses="recommendation point; star player"),
    P(4, 16, 7, p_rise_arrow, uses="rating increase"),
    P(4, 16, 14, p_fall_arrow, uses="decrease in potential"),
    P(4, 16, 15, p_new_player, uses="new player"),
    P(4, 16, 22, p_scroll_arrow, uses="scroll arrow (flipped for up)"),
    P(4, 16, 23, p_thumb_end, uses="scroll thumb end"),
    P(4, 16, 30, p_thumb_middle, uniform="y", step=1, uses="scroll thumb middle"),
    P(4, 16, 38, p_added_mark((70, 200, 90)), uses="added rating mark"),
    P(4, 16, 39, p_added_mark((240, 190, 50)), uses="added rating mark, kind 1"),
    P(4, 16, 31, p_added_mark((90, 160, 240)), uses="added rating mark, other kind"),
    P(4, 8, 57, p_menu_icon("normal", m_back), cols=3, rows=3, uses="menu back"),
    P(4, 8, 54, p_menu_icon("hover", m_back), cols=3, rows=3, uses="menu back, hover"),
    P(4, 8, 51, p_menu_icon("disabled", m_back), cols=3, rows=3, uses="menu back, disabled"),
    P(4, 8, 102, p_menu_icon("normal", m_forward), cols=3, rows=3, uses="menu forward"),
    P(4, 8, 99, p_menu_icon("hover", m_forward), cols=3, rows=3, uses="menu forward, hover"),
    P(4, 8, 96, p_menu_icon("disabled", m_forward), cols=3, rows=3, uses="menu forward, disabled"),
    P(4, 8, 147, p_menu_icon("normal", m_submit), cols=3, rows=3, uses="menu submit"),
    P(4, 8, 144, p_menu_icon("hover", m_submit), cols=3, rows=3, uses="menu submit, hover"),
    P(4, 8, 105, p_menu_icon("disabled", m_submit), cols=3, rows=3, uses="menu submit, submitted"),
    P(4, 8, 153, p_menu_icon("warn", m_download), cols=3, rows=3, uses="menu update: update required"),
    P(4, 8, 192, p_menu_icon("warnhover", m_download), cols=3, rows=3, uses="menu update: update required, hover"),
    P(4, 8, 195, p_menu_icon("error", m_error), cols=3, rows=3, uses="menu update: sync error"),
    P(4, 8, 198, p_menu_icon("errorhover", m_error), cols=3, rows=3, uses="menu update: sync error, hover"),
    P(4, 8, 48, p_menu_icon("normal", m_sync), cols=3, rows=3, uses="menu update: sync running"),
    P(4, 8, 150, p_menu_icon("normal", m_ok), cols=3, rows=3, uses="menu update: up to date"),
)

# ---- Sheet 5: bars (16-pixel cells, columns of two) ----------------------------------------

add(
    P(5, 16, 48, p_prog("left", True), rows=2, uses="progress bar, left end filled"),
    P(5, 16, 49, p_prog("middle", True), rows=2, uniform="x", step=1, uses="progress bar, middle filled"),
    P(5, 16, 50, p_prog("right", True), rows=2, uses="progress bar, right end filled"),
    P(5, 16, 51, p_prog("left", False), rows=2, tint=True, uses="progress bar empty; comparison bar left"),
    P(5, 16, 52, p_prog("middle", False), rows=2, tint=True, uniform="x", step=1,
      uses="progress bar empty; comparison bar middle"),
    P(5, 16, 53, p_prog("right", False), rows=2, tint=True, uses="progress bar empty; comparison bar right"),
    P(5, 16, 54, p_status("left"), rows=2, uses="player status box, cap (mirrored at the right)"),
    P(5, 16, 55, p_status("middle"), rows=2, uniform="x", uses="player status box, body"),
)

# ---- Sheet 6: status pictures --------------------------------------------------------------

add(
    P(6, 32, 2, p_warning(32), uses="invalid tactics; incomplete sheet; not enough funds"),
    P(6, 32, 3, p_ok32, uses="valid tactics; up to date"),
    P(6, 32, 4, p_shirt_icon, uses="shirt sponsor panel"),
    P(6, 64, 2, p_clipboard_big, uses="team selection decoration"),
    P(6, 64, 3, p_transfer_big, uses="transfer overview"),
)

# ---- Sheet 7: menu header and area icons (32-pixel cells) ----------------------------------

add(
    P(7, 32, 0, p_header_art, cols=4, uses="menu header artwork"),
    P(7, 32, 4, p_tactics(32), uses="tactics; tactic training"),
    P(7, 32, 5, p_players, uses="team selection chooser"),
    P(7, 32, 6, p_heart, uses="training: stamina"),
    P(7, 32, 8, p_football, uses="training: defending, attacking, set pieces"),
    P(7, 32, 9, p_dumbbell, uses="training: strength"),
    P(7, 32, 10, p_goal_net, uses="training: finishing"),
    P(7, 32, 11, p_banknote, uses="finances: wages"),
    P(7, 32, 12, p_crowd, uses="finances: attendances"),
    P(7, 32, 13, p_exchange, uses="finances: transfers"),
    P(7, 32, 14, p_balance, uses="finances: balance"),
    P(7, 32, 15, p_tv, uses="finances: broadcast revenue"),
)

# ---- Sheets 10, 11, 16: facility and large pictures ----------------------------------------

add(
    P(10, 64, 1, p_academy, uses="facility: youth academy"),
    P(10, 64, 3, p_stadium, uses="facility: stadium capacity and facilities"),
    P(11, 64, 0, p_coin_stack, uses="allocate finances"),
    P(11, 64, 1, p_big_warning, uses="large warning (login, sign-up, update)"),
    P(11, 32, 8, p_button24((58, 70, 88), lambda r: chevron(r, 12, 12.5, 10, "down", WHITE)), uses="chooser icon button"),
    P(11, 32, 9, p_button24((92, 122, 160), lambda r: chevron(r, 12, 12.5, 10, "down", WHITE)),
      uses="chooser icon button, hover"),
    P(11, 32, 10, p_media((40, 150, 70), "play"), uses="viewer play"),
    P(11, 32, 11, p_media((80, 200, 100), "play"), uses="viewer play, hover"),
    P(11, 32, 14, p_media((90, 94, 100), "play"), uses="viewer play, disabled"),
    P(11, 32, 12, p_media((40, 100, 170), "pause"), uses="viewer pause"),
    P(11, 32, 13, p_media((80, 140, 220), "pause"), uses="viewer pause, hover"),
    P(11, 32, 15, p_media((90, 94, 100), "pause"), uses="viewer pause, disabled"),
    P(16, 64, 0, p_goal_box, uses="viewer goal box; facility of no type"),
    P(16, 64, 1, p_megaphone, uses="facility: public relations"),
    P(16, 64, 2, p_training, uses="facility: training facilities"),
    P(16, 64, 3, p_construction, uses="facility change under way"),
)

# ---- Sheet 12: strip, editor buttons, discs and cards (32-pixel cells) ---------------------

add(
    P(12, 32, 0, p_strip("left"), uses="level and allocation strip, left"),
    P(12, 32, 1, p_strip("middle"), uniform="x", uses="level and allocation strip, middle"),
    P(12, 32, 2, p_strip("right"), uses="level and allocation strip, right"),
    P(12, 32, 7, p_button24((58, 70, 88), sym_tri("up")), uses="number editor up"),
    P(12, 32, 3, p_button24((92, 122, 160), sym_tri("up")), uses="number editor up, hover"),
    P(12, 32, 9, p_button24((58, 70, 88), sym_tri("down")), uses="number editor down"),
    P(12, 32, 8, p_button24((92, 122, 160), sym_tri("down")), uses="number editor down, hover"),
    P(12, 32, 11, p_button24((58, 70, 88), sym_list), uses="number editor chooser; framed drop arrow"),
    P(12, 32, 10, p_button24((92, 122, 160), sym_list), uses="number editor chooser, hover; framed drop arrow, hover"),
    P(12, 32, 12, p_disc, tint=True, uses="player and result disc"),
    P(12, 32, 13, p_ring, tint=True, uses="disc ring"),
    P(12, 32, 14, p_card32((214, 30, 36)), uses="red cards heading"),
    P(12, 32, 15, p_card32((250, 214, 40)), uses="yellow cards heading"),
)

# ---- Sheet 13: pitch markings and viewer controls ------------------------------------------

add(
    P(13, 64, 0, pitch.centre_circle_quarter, uses="pitch: centre circle quarter"),
    P(13, 16, 4, pitch.line_tile_vertical, uniform="y", uses="pitch: goal, halfway and box lines"),
    P(13, 16, 5, pitch.line_tile_horizontal, uniform="x", uses="pitch: touch and box lines"),
    P(13, 32, 8, pitch.penalty_arc, rows=2, uses="pitch: penalty arc"),
    P(13, 32, 6, pitch.goal_half, uses="pitch: goal"),
    P(13, 16, 34, pitch.spot, uses="pitch: spots"),
    P(13, 16, 6, pitch.corner_arc, uses="pitch: corner arc"),
    P(13, 32, 7, p_media((170, 50, 44), "exit"), uses="viewer exit"),
    P(13, 32, 10, p_media((220, 80, 70), "exit"), uses="viewer exit, hover"),
    P(13, 32, 11, p_media((90, 100, 120), "speed"), uses="viewer speed"),
    P(13, 32, 15, p_media((130, 150, 180), "speed"), uses="viewer speed, hover"),
    P(13, 32, 13, p_media((90, 100, 120), "end"), uses="viewer go to end"),
    P(13, 32, 14, p_media((130, 150, 180), "end"), uses="viewer go to end, hover"),
)

# ---- Sheet 14: bars, tabs, markers, pips and the small pitch -------------------------------

add(
    P(14, 16, 7, p_bar16("left"), tint=True, uses="value bar and rating bar, left"),
    P(14, 16, 15, p_bar16("middle"), tint=True, uniform="x", step=1, uses="value bar and rating bar, middle"),
    P(14, 16, 23, p_bar16("right"), tint=True, uses="value bar and rating bar, right"),
    P(14, 16, 32, lambda r: bars.tab(r, False, "left"), rows=2, uses="tab strip, left end"),
    P(14, 16, 36, lambda r: bars.tab(r, True, "left"), rows=2, uses="tab strip, left end selected"),
    P(14, 16, 33, lambda r: bars.tab(r, False, "middle"), rows=2, uniform="x", step=1, uses="tab strip, middle"),
    P(14, 16, 37, lambda r: bars.tab(r, True, "middle"), rows=2, uniform="x", step=1, uses="tab strip, middle selected"),
    P(14, 16, 35, lambda r: bars.tab(r, False, "right"), rows=2, uses="tab strip, right end"),
    P(14, 16, 38, lambda r: bars.tab(r, True, "right"), rows=2, uses="tab strip, right end selected"),
    P(14, 8, 132, bars.tab_boundary, rows=4, uses="tab strip, boundary before a selected tab"),
    P(14, 8, 133, bars.tab_boundary, rows=4, uses="tab strip, boundary after a selected tab"),
    P(14, 16, 31, p_in_box(True), uses="transfers in"),
    P(14, 16, 39, p_in_box(False), uses="transfers out"),
    P(14, 16, 47, p_handshake, uses="negotiate"),
    P(14, 16, 50, p_retiring, uses="retiring"),
    P(14, 16, 51, p_clock, uses="extra time; result cell decided on penalties"),
    P(14, 16, 52, p_spot, uses="penalties; second leg"),
    P(14, 16, 53, p_exchange_small, uses="exchange marker"),
    P(14, 16, 54, p_tail((90, 210, 110)), uses="exchange marker, second cell"),
    P(14, 16, 55, p_comment, uses="comment"),
    P(14, 16, 56, p_gavel, uses="auction marker"),
    P(14, 16, 57, p_tail((220, 170, 90)), uses="auction marker, second cell"),
    P(14, 16, 58, p_envelope(True), uses="seen action; read news"),
    P(14, 16, 59, p_envelope(False), uses="unseen action; unread news"),
    P(14, 16, 60, p_report(False), uses="report icon, hover and reported"),
    P(14, 16, 61, p_report(True), uses="report icon"),
    P(14, 4, 768, p_pips, cols=8, rows=3, uses="rating pips (groups 0-3, then highlighted)"),
    P(14, 16, 0, pitch.small_pitch_quarter, cols=7, rows=4, uses="small pitch of the action areas"),
)

# ---- Sheet 15: grass, banner stripes and the viewer's centre box ---------------------------

add(
    P(15, 64, 0, pitch.grass, cols=2, uses="pitch grass"),
    P(15, 16, 41, lambda r: bars.banner_stripe_line(r, 5), uniform="x", uses="club banner stripe, top"),
    P(15, 16, 42, lambda r: bars.banner_stripe_line(r, 10), uniform="x", uses="club banner stripe, bottom"),
    P(15, 64, 3, p_score_box, uses="viewer centre box"),
)

# ---- Sheet 21: the club banner -------------------------------------------------------------

add(
    P(21, 16, 0, bars.club_banner_left, cols=6, rows=4, tint=True, uses="club banner, left"),
    P(21, 16, 6, bars.club_banner_middle, rows=4, tint=True, uniform="x", uses="club banner, middle"),
    P(21, 16, 32, bars.club_banner_right, cols=7, rows=4, tint=True, uses="club banner, right"),
    P(21, 16, 7, lambda r: bars.banner_stripe_end(r, True), rows=4, uses="club banner stripe, left end"),
    P(21, 16, 39, lambda r: bars.banner_stripe_end(r, False), rows=4, uses="club banner stripe, right end"),
)

# ---- Sheet 22: label ribbon, fields and the translucent button -----------------------------

def _ribbon_part(first):
    def paint(r):
        whole = bars.ribbon
        # The ribbon's 256-pixel left end lies in two rows of four cells.
        from .canvas import Image
        img = Image(256, 24)
        whole(img.region(0, 0, 256, 24), 24, 256)
        r.paint(lambda x, y: img.get(x + first, y) if y < 24 else None)
    return paint


add(
    P(22, 32, 0, _ribbon_part(0), cols=4, tint=True, uses="label ribbon, left end (first half)"),
    P(22, 32, 4, _ribbon_part(128), cols=4, tint=True, uses="label ribbon, left end (second half)"),
    P(22, 2, 1087, None, rows=12, tint=True, uniform="x", uses="label and plain ribbon, middle (sample)"),
    P(22, 8, 128, lambda r: bars.field(r, "left"), rows=3, uses="text field, left end"),
    P(22, 8, 129, lambda r: bars.field(r, "middle"), rows=3, uniform="x", uses="text field"),
    P(22, 8, 130, lambda r: bars.field(r, "middle"), rows=3, uniform="x", step=1, uses="text field, middle"),
    P(22, 8, 134, lambda r: bars.field(r, "middle"), rows=3, uniform="x", uses="text field, before the end"),
    P(22, 8, 135, lambda r: bars.field(r, "right", x_offset=-8), rows=3, uses="text field, right end"),
    P(22, 8, 132, bars.drop_arrow_end, cols=2, rows=3, uses="drop-down field, arrow end"),
    P(22, 8, 136, lambda r: bars.caption_tab(r, "left"), rows=3, uses="caption tab, left"),
    P(22, 8, 131, lambda r: bars.caption_tab(r, "middle"), rows=3, uniform="x", step=1, uses="caption tab, middle"),
    P(22, 8, 137, lambda r: bars.caption_tab(r, "right"), rows=3, uses="caption tab, right"),
    P(22, 16, 37, lambda r: bars.uniform_bar(r, bars.light_button_profile(30), x0=0.5, radius=7, y0=1, y1=31),
      rows=2, light=True, uses="button body, left"),
    P(22, 16, 38, lambda r: bars.uniform_bar(r, bars.light_button_profile(30), radius=0, y0=1, y1=31),
      rows=2, light=True, uniform="x", step=1, uses="button body, middle"),
    P(22, 16, 39, lambda r: bars.uniform_bar(r, bars.light_button_profile(30), x1=15.5, radius=7, y0=1, y1=31),
      rows=2, light=True, uses="button body, right"),
)

# ---- Sheets 23 and 24: panel headers and the trophy ----------------------------------------

add(
    P(23, 32, 8, lambda r: bars.header_bar(r, 64, 96), cols=3, rows=2, tint=True, uses="short panel header, left end"),
    P(23, 2, 2095, None, rows=32, tint=True, uniform="x", uses="short panel header, middle (sample)"),
    P(23, 16, 3, p_trophy, cols=3, rows=4, uses="trophy"),
    P(24, 16, 0, lambda r: bars.header_bar(r, 96, 128), cols=8, rows=6, tint=True, uses="tall panel header, left end"),
    P(24, 2, 63, None, rows=48, tint=True, uniform="x", uses="tall panel header, middle (sample)"),
)
