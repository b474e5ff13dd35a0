# Pictures shared by all characters: the struck and burnt failure sheets, the player mark
# and speech bubbles, the player's glow and the silhouette of a character not yet available.
import math
import random

import cairo
from PIL import Image, ImageDraw, ImageFont

from . import palette as P
from .figure import draw_character
from .pen import Pen

FONT = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf"
FAIL_FRAME = (86, 162)
FAIL_COLUMNS = 5
FAIL_COUNT = 10

# Whoever is struck or burnt ends up as the same sooty figure: the rig in charcoal colours.
CHARRED = dict(skin=P.hex_rgb("#4A4050"), torso=P.hex_rgb("#3A3343"), leg=P.hex_rgb("#3A3343"),
               shoe=P.INK, hand=P.hex_rgb("#4A4050"), blush=False,
               parts=[("hair_spiky", dict(colour=P.hex_rgb("#2E2836")))],
               eyes=dict(open="wide", dizzy="none"), eye_colour=P.WHITE)


def to_image(surface):
    surface.flush()
    w, h = surface.get_width(), surface.get_height()
    img = Image.frombuffer("RGBA", (w, h), bytes(surface.get_data()), "raw", "BGRa", surface.get_stride(), 1)
    return img.copy()


def _surface(w, h):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    return s, cairo.Context(s)


# --- failure sheets -------------------------------------------------------------------------
def _fail_frame(paint):
    """One 86 x 162 frame drawn at the game sheets' scale, feet on the bottom edge."""
    w, h = FAIL_FRAME
    s, ctx = _surface(w, h)
    ctx.translate(w / 2 - 30, h - 100)  # the 60 x 100 game cell, bottom-centred
    ctx.scale(0.5, 0.5)
    paint(ctx, Pen(ctx))
    return to_image(s)


def _sheet(frames):
    w, h = FAIL_FRAME
    sheet = Image.new("RGBA", (w * FAIL_COLUMNS, h * (FAIL_COUNT // FAIL_COLUMNS)), (0, 0, 0, 0))
    for i, frame in enumerate(frames):
        sheet.paste(frame, ((i % FAIL_COLUMNS) * w, (i // FAIL_COLUMNS) * h))
    return sheet


def _cloud(pen, x, y):
    for dx, dy, r in ((-22, 6, 14), (0, 0, 19), (22, 6, 14), (0, 12, 16)):
        pen.shape(pen.circle_path(x + dx, y + dy, r), P.hex_rgb("#6F6A88"), shade=False, line=3)
    for dx, dy, r in ((-22, 6, 11), (0, 0, 16), (22, 6, 11), (0, 12, 13)):
        pen.fill(pen.circle_path(x + dx, y + dy, r), P.hex_rgb("#6F6A88"))


def _bolt(pen, x, top, bottom, width, seed):
    _cloud(pen, x + 4, top - 6)
    rng = random.Random(seed)
    pts, y = [(x, top)], top
    while y < bottom:
        y = min(bottom, y + rng.uniform(18, 30))
        x += rng.uniform(-14, 14)
        pts.append((x, y))
    right = [(px + width * (1 - i / len(pts)), py) for i, (px, py) in enumerate(pts)]
    pen.shape(pen.poly_path(pts + right[::-1]), P.SUN, shade=False, line=3)


def _burst(pen, x, y, r, colour, alpha=1.0, points=12):
    pts = []
    for i in range(points * 2):
        a = i * math.pi / points
        rr = r if i % 2 == 0 else r * 0.55
        pts.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
    pen.shape(pen.poly_path(pts), colour, shade=False, outline=False, alpha=alpha)


def _xray(ctx, pen):
    """Skeleton flash: a glowing outline of the figure with cartoon bones inside."""
    _burst(pen, 60, 120, 70, P.SUN, 0.55)
    pen.shape(pen.ellipse_path(60, 86, 38, 35), P.SKY, shade=False)
    pen.shape(pen.rrect_path(40, 120, 40, 56, 12), P.SKY, shade=False)
    pen.shape(pen.ellipse_path(60, 88, 24, 22), P.WHITE, shade=False, line=3)
    for x in (51, 69):
        pen.fill(pen.ellipse_path(x, 88, 6, 7), P.INK)
    pen.line([(52, 102), (68, 102)], width=2.5)
    pen.line([(60, 112), (60, 176)], colour=P.WHITE, width=6)
    for k in range(3):
        pen.line([(46, 132 + k * 12), (74, 132 + k * 12)], colour=P.WHITE, width=4)
    for sign in (-1, 1):
        pen.line([(60 + sign * 8, 176), (60 + sign * 10, 194)], colour=P.WHITE, width=5)
        pen.line([(60 + sign * 18, 130), (60 + sign * 40, 104)], colour=P.WHITE, width=5)


def _sparks(pen, seed, count, radius=60, cy=110):
    rng = random.Random(seed)
    for _ in range(count):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(radius * 0.6, radius)
        x, y = 60 + math.cos(a) * d, cy + math.sin(a) * d
        pen.line([(x, y), (x + math.cos(a) * 9, y + math.sin(a) * 9)], colour=P.SUN, width=3.5)


def _smoke(pen, puffs, rise, alpha=0.9):
    for dx, dy, r in puffs:
        pen.shape(pen.circle_path(60 + dx, 40 + dy - rise, r), P.GREY, shade=False, line=2.5, alpha=alpha)


def _charred(ctx, pen, eyes="open", bob=0.0, arms=(150, 150)):
    draw_character(ctx, CHARRED, dict(arms=arms, eyes=eyes, mouth="o", bob=bob, legs=2))
    if eyes == "dizzy":
        body_y = 86 + bob + 3
        for x in (47, 73):
            _white_swirl(pen, x, body_y)


def _white_swirl(pen, x, y):
    c = pen.ctx
    c.new_path()
    for i in range(40):
        t = i / 39.0
        a = t * 4.2 * math.pi
        r = 0.8 + t * 5.5
        (c.move_to if i == 0 else c.line_to)(x + math.cos(a) * r, y + math.sin(a) * r)
    c.set_source_rgba(*P.WHITE)
    c.set_line_width(2.2)
    c.stroke()


def struck_frames():
    def f0(ctx, pen):
        # the flash hides whoever was standing there before the sheet takes over
        _burst(pen, 60, 116, 76, P.SUN, 1.0, points=14)
        pen.shape(pen.circle_path(60, 116, 54), P.CREAM, shade=False, outline=False)
        pen.shape(pen.circle_path(60, 116, 38), P.WHITE, shade=False, outline=False)
        _bolt(pen, 62, -94, 90, 14, 1)

    def f_x(seed):
        def paint(ctx, pen):
            _xray(ctx, pen)
            _bolt(pen, 58, -94, 50, 12, seed)
        return paint

    def f_char(seed, sparks):
        def paint(ctx, pen):
            _charred(ctx, pen)
            _sparks(pen, seed, sparks)
        return paint

    def f_smoke(rise, eyes, bob):
        def paint(ctx, pen):
            _charred(ctx, pen, eyes=eyes, bob=bob, arms=(25, 25))
            _smoke(pen, ((-14, 0, 10), (8, -10, 13), (24, 4, 8)), rise, 0.85)
        return paint

    paints = [f0, f_x(2), f_char(3, 8), f_x(4), f_char(5, 6),
              f_smoke(0, "open", 0), f_smoke(8, "dizzy", 1), f_smoke(16, "dizzy", 0),
              f_smoke(24, "dizzy", 1), f_smoke(32, "dizzy", 1)]
    return [_fail_frame(p) for p in paints]


def _flames(pen, height, seed, spread=40, alpha=1.0):
    rng = random.Random(seed)
    for colour, scale in ((P.CORAL, 1.0), (P.ORANGE, 0.72), (P.SUN, 0.45)):
        pts = [(60 - spread * scale, 186)]
        tongues = 5
        for i in range(tongues):
            x0 = 60 - spread * scale + (2 * spread * scale) * (i + 0.5) / tongues
            tip = 186 - height * scale * rng.uniform(0.7, 1.0)
            pts += [(x0 - 6 * scale, 186 - height * scale * 0.4), (x0 + rng.uniform(-5, 5), tip),
                    (x0 + 6 * scale, 186 - height * scale * 0.4)]
        pts.append((60 + spread * scale, 186))
        pen.shape(pen.smooth_path(pts), colour, shade=False, outline=colour == P.CORAL, line=3, alpha=alpha)


def burnt_frames():
    def f_fire(height, seed, charred):
        def paint(ctx, pen):
            if charred:
                _charred(ctx, pen, arms=(160, 160))
            else:  # a fireball first, so the change of picture does not show
                _burst(pen, 60, 120, 70, P.ORANGE, 1.0, points=11)
                pen.shape(pen.ellipse_path(60, 124, 40, 62), P.SUN, shade=False, outline=False)
            _flames(pen, height, seed, spread=34 + height * 0.08)
        return paint

    def f_after(rise, seed, alpha, eyes):
        def paint(ctx, pen):
            _charred(ctx, pen, eyes=eyes, arms=(25, 25), bob=seed % 2)
            _flames(pen, 40, seed, spread=30, alpha=alpha)
            _smoke(pen, ((-16, 6, 9), (6, -6, 12), (22, 8, 8)), rise, 0.85)
        return paint

    paints = [f_fire(150, 1, False), f_fire(175, 2, False), f_fire(170, 3, True), f_fire(180, 4, True),
              f_fire(150, 5, True), f_after(0, 6, 0.9, "open"), f_after(8, 7, 0.6, "dizzy"),
              f_after(16, 8, 0.35, "dizzy"), f_after(24, 9, 0.0, "dizzy"), f_after(32, 10, 0.0, "dizzy")]
    return [_fail_frame(p) for p in paints]


def build_fail_sheets():
    return _sheet(struck_frames()), _sheet(burnt_frames())


# --- player mark and speech bubbles --------------------------------------------------------
MARK_SIZE = (268, 96)
MARK_RECT = (0, 0, 76, 76)
CARD_BUBBLE = (76, 0, 112, 56)
OTHER_BUBBLE = (188, 0, 80, 40)
PLAYER_BUBBLE = (188, 56, 80, 40)


def _pointer(pen, x, y, w, h):
    """Rounded downward arrow, tip at the bottom of its box: the 'that's you' mark."""
    cx = x + w / 2
    pts = [(cx - w * 0.22, y + 4), (cx + w * 0.22, y + 4), (cx + w * 0.22, y + h * 0.42),
           (x + w - 4, y + h * 0.42), (cx, y + h - 2), (x + 4, y + h * 0.42), (cx - w * 0.22, y + h * 0.42)]
    pen.ctx.set_line_join(1)
    pen.shape(pen.poly_path(pts), P.SUN, shade=True, line=4.5)
    pen.fill(pen.rrect_path(cx - w * 0.14, y + 10, w * 0.1, h * 0.3, 3), P.WHITE, 0.8)


def _bubble(pen, rect, fill, tail_h, side=2, line=3, corner=12):
    """A rounded speech bubble with its tail at the bottom; side is the gap left between the
    ink and the cell's left and right edges, as wide a body as the words on it need."""
    x, y, w, h = rect
    x, y, w, h = x + side, y + 2, w - 2 * side, h - 3  # keep the ink off the rectangle's edge
    body_h = h - tail_h - 3
    cx = x + w / 2

    def build(c):
        r = min(corner, body_h / 2)
        c.new_sub_path()
        c.arc(x + w - r, y + 2 + r, r, -math.pi / 2, 0)
        c.arc(x + w - r, y + 1 + body_h - r, r, 0, math.pi / 2)
        c.line_to(cx + 7, y + 1 + body_h)
        c.line_to(cx - 2, y + h - 2)
        c.line_to(cx - 6, y + 1 + body_h)
        c.arc(x + r, y + 1 + body_h - r, r, math.pi / 2, math.pi)
        c.arc(x + r, y + 2 + r, r, math.pi, 1.5 * math.pi)
        c.close_path()
    pen.shape(build, fill, shade=False, line=line)
    pen.fill(pen.rrect_path(x + 8, y + 5, w * 0.18, 3.5, 1.75), P.WHITE, 0.9)


def build_mark_sheet():
    s, ctx = _surface(*MARK_SIZE)
    pen = Pen(ctx)
    _pointer(pen, 12, 2, 52, 54)
    _bubble(pen, CARD_BUBBLE, P.WHITE, 10, side=4)
    # the contestants' bubbles carry talk lines of up to 73 px at size 16, centred 20 px up
    # in a 80 x 40 cell: the body spans the whole width and stands tall around the words
    _bubble(pen, OTHER_BUBBLE, P.WHITE, 4, side=2.5, line=2, corner=9)
    _bubble(pen, PLAYER_BUBBLE, P.light(P.SUN, 0.35), 4, side=2.5, line=2, corner=9)
    return to_image(s)


# --- glow under the player ----------------------------------------------------------------
def build_glow():
    size = 96
    s, ctx = _surface(size, size)
    c = size / 2
    halo = cairo.RadialGradient(c, c, 2, c, c, c)
    halo.add_color_stop_rgba(0.0, *P.CREAM, 0.75)
    halo.add_color_stop_rgba(0.45, *P.SUN, 0.35)
    halo.add_color_stop_rgba(1.0, *P.SUN, 0.0)
    ctx.arc(c, c, c, 0, 2 * math.pi)
    ctx.set_source(halo)
    ctx.fill()
    rays = cairo.RadialGradient(c, c, 4, c, c, c)
    rays.add_color_stop_rgba(0.0, *P.SUN, 0.9)
    rays.add_color_stop_rgba(0.6, *P.SUN, 0.5)
    rays.add_color_stop_rgba(1.0, *P.SUN, 0.0)
    # eight soft rays make the turning visible
    for i in range(8):
        a = i * math.pi / 4
        ctx.move_to(c, c)
        ctx.arc(c, c, c - 1, a - 0.2, a + 0.2)
        ctx.close_path()
    ctx.set_source(rays)
    ctx.fill()
    return to_image(s)


# --- silhouette ---------------------------------------------------------------------------
HIDDEN = dict(skin=P.hex_rgb("#8C87A6"), torso=P.hex_rgb("#8C87A6"), leg=P.hex_rgb("#8C87A6"),
              shoe=P.hex_rgb("#7A7594"), blush=False, no_mouth=True, eyes=dict(open="none"))


# The book shows unlocked characters at 0.8 of the menu size but this silhouette at full
# size, so it is drawn at 0.8 of a menu figure to match its neighbours in the scroll list.
HIDDEN_SCALE = 0.92 * 0.8


def build_hidden(size=(116, 184), scale=HIDDEN_SCALE):
    w, h = size
    s, ctx = _surface(w, h)
    ctx.translate((w - 120 * scale) / 2, h - 200 * scale)
    ctx.scale(scale, scale)
    draw_character(ctx, HIDDEN, dict(arms=(10, 10)))
    img = to_image(s)
    draw = ImageDraw.Draw(img)
    font = ImageFont.truetype(FONT, round(44 * scale / 0.92))
    cx, cy = w / 2, h - 108 * scale
    draw.text((cx, cy), "?", font=font, fill=(255, 255, 255, 255), anchor="mm",
              stroke_width=3, stroke_fill=(0x2B, 0x23, 0x40, 255))
    return img
