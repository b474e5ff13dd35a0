# Clothes and things worn on the body or carried on the back.
# Each is registered by name with the layer it is painted in (see the package).
import math

from . import part
from .. import palette as P
from .shapes import sparkle


@part("torso")
def tie(pen, body, colour=P.CORAL):
    x, y = body.cx, body.torso_top + 4
    pen.shape(pen.poly_path([(x - 4, y), (x + 4, y), (x + 5, y + 24), (x, y + 30), (x - 5, y + 24)]),
              colour, shade=False, line=2.4)


@part("torso")
def collar(pen, body, colour=P.WHITE):
    x, y = body.cx, body.torso_top + 1
    for sign in (-1, 1):
        pen.shape(pen.poly_path([(x, y + 6), (x + sign * 12, y - 1), (x + sign * 10, y + 9)]),
                  colour, shade=False, line=2.4)


@part("torso")
def stripes(pen, body, colour=P.SUN, count=3):
    top, bot = body.torso_top, body.torso_bottom
    for i in range(count):
        y = top + 12 + i * (bot - top - 14) / count
        w = body.torso_half_top + (body.torso_half_bottom - body.torso_half_top) * (y - top) / (bot - top)
        pen.fill(pen.rrect_path(body.cx - w + 1, y, w * 2 - 2, 5, 1), colour)


@part("torso")
def tank_straps(pen, body, colour=P.WHITE, skin=P.SKIN_TAN):
    x, y = body.cx, body.torso_top
    pen.shape(pen.ellipse_path(x, y + 2, 11, 7), skin, shade=False, line=2.4)


@part("torso")
def muscles(pen, body):
    x, y = body.cx, body.torso_top + 16
    for sign in (-1, 1):
        pen.curve((x + sign * 2, y - 2), (x + sign * 11, y - 5), (x + sign * 14, y + 4), width=2.2)
    for k in (0, 7):
        pen.line([(x - 4, y + 12 + k), (x + 4, y + 12 + k)], width=1.8)


@part("torso")
def pearls(pen, body):
    for i in range(7):
        a = math.radians(200 - i * 36.6)
        x = body.cx + math.cos(a) * 12
        y = body.torso_top + 2 - math.sin(a) * 7
        pen.shape(pen.circle_path(x, y, 2.6), P.WHITE, shade=False, line=1.4)


@part("torso")
def bib(pen, body, colour=P.WHITE, trim=P.CORAL):
    x, y = body.cx, body.torso_top + 2
    pen.shape(pen.smooth_path([(x - 14, y), (x + 14, y), (x + 13, y + 20), (x, y + 27), (x - 13, y + 20)]),
              colour, shade=False, line=2.6)
    pen.fill(pen.circle_path(x, y + 14, 3.5), trim)


@part("torso")
def buttons(pen, body, colour=P.CORAL, second=P.SKY):
    for i, col in enumerate((colour, second, colour)):
        pen.shape(pen.circle_path(body.cx, body.torso_top + 12 + i * 12, 3.6), col, shade=False, line=2)


@part("hand")
def icing(pen, body):
    """White icing zigzags at the cookie's wrists and ankles, over the arms."""
    for (sx, sy), (hx, hy) in zip(body.shoulders, body.hands):
        mx, my = sx + (hx - sx) * 0.72, sy + (hy - sy) * 0.72
        _zigzag(pen, mx, my, 5)
    for fx, fy in body.feet:
        _zigzag(pen, fx, fy - 8, 5)


def _zigzag(pen, x, y, w):
    pts = [(x - w, y), (x - w / 2, y - 3), (x, y), (x + w / 2, y - 3), (x + w, y)]
    pen.line(pts, width=5.5)
    pen.line(pts, colour=P.WHITE, width=3)


@part("torso")
def gold_chain(pen, body, colour=P.SUN):
    c = pen.ctx
    c.new_path()
    c.arc(body.cx, body.torso_top - 2, 13, math.radians(20), math.radians(160))
    c.set_source_rgba(*P.INK)
    c.set_line_width(5)
    c.stroke_preserve()
    c.set_source_rgba(*colour)
    c.set_line_width(2.6)
    c.stroke()
    pen.shape(pen.circle_path(body.cx, body.torso_top + 13, 5), colour, shade=False, line=2.4)


@part("torso")
def headphones_neck(pen, body, colour=P.CORAL):
    y = body.torso_top + 2
    c = pen.ctx
    c.new_path()
    c.arc(body.cx, y - 6, 16, math.radians(15), math.radians(165))
    pen.stroke_ink(5)
    for sign in (-1, 1):
        pen.shape(pen.ellipse_path(body.cx + sign * 15, y, 5.5, 7), colour, shade=False, line=2.6)


@part("torso")
def overalls(pen, body, colour=P.BLUE):
    x, top, bot = body.cx, body.torso_top, body.torso_bottom
    pen.shape(pen.rrect_path(x - 14, top + 20, 28, bot - top - 20, 4), colour, shade=False, line=2.6)
    for sign in (-1, 1):
        pen.line([(x + sign * 11, top + 22), (x + sign * 15, top + 2)], colour=colour, width=4.5)
        pen.fill(pen.circle_path(x + sign * 10, top + 24, 2), P.SUN)


@part("torso")
def jacket(pen, body, colour=P.DARK, inner=P.WHITE):
    x, top, bot = body.cx, body.torso_top, body.torso_bottom
    pen.shape(pen.poly_path([(x - 7, top), (x + 7, top), (x + 4, bot - 2), (x - 4, bot - 2)]), inner,
              shade=False, line=2.4)
    for sign in (-1, 1):
        pen.shape(pen.poly_path([(x + sign * 7, top), (x + sign * 14, top + 3), (x + sign * 4, top + 22)]),
                  P.shade(colour, 0.25), shade=False, line=2.2)


@part("torso")
def jersey_number(pen, body, colour=P.WHITE):
    x, y = body.cx, body.torso_top + 24
    pen.line([(x - 3, y - 8), (x + 1, y - 11), (x + 1, y + 9)], colour=colour, width=3.2)


@part("torso")
def belt(pen, body, colour=P.SUN):
    y = body.torso_bottom - 16
    w = body.torso_half_bottom - 1
    pen.shape(pen.rrect_path(body.cx - w, y, w * 2, 6, 2), colour, shade=False, line=2.2)


@part("torso")
def disco_collar(pen, body, colour=P.SUN):
    x, y = body.cx, body.torso_top
    for sign in (-1, 1):
        pen.shape(pen.poly_path([(x, y + 12), (x + sign * 18, y - 2), (x + sign * 6, y + 18)]),
                  colour, shade=False, line=2.4)
    for dx, dy in ((-10, 26), (8, 34), (-4, 44)):
        sparkle(pen, x + dx, y + dy, 3.5, P.WHITE)


@part("torso")
def camo(pen, body, colour=P.hex_rgb("#4F6B36")):
    for dx, dy, r in ((-10, 14, 4), (8, 22, 5), (-6, 36, 4), (11, 42, 3.5)):
        pen.fill(pen.circle_path(body.cx + dx, body.torso_top + dy, r), colour)


@part("torso")
def torn_shirt(pen, body, colour=P.PURPLE):
    bot, x = body.torso_bottom, body.cx
    hb = body.torso_half_bottom
    pts = [(x - hb, bot - 22), (x - hb * 0.6, bot - 16), (x - hb * 0.3, bot - 24), (x, bot - 15),
           (x + hb * 0.35, bot - 23), (x + hb * 0.7, bot - 15), (x + hb, bot - 21), (x + hb, bot - 4),
           (x + hb - 4, bot), (x - hb + 4, bot), (x - hb, bot - 4)]
    pen.shape(pen.poly_path(pts), colour, shade=False, line=2.6)


@part("torso")
def zip_line(pen, body, colour=P.WHITE):
    pen.line([(body.cx, body.torso_top + 6), (body.cx, body.torso_bottom - 2)], colour=colour, width=2)
    pen.shape(pen.rrect_path(body.cx - 11, body.torso_top + 28, 22, 10, 3), P.shade(body.look.get("torso", P.GREY), 0.12),
              shade=False, line=2.2)


@part("back")
def cape(pen, body, colour=P.DARK):
    x, top = body.cx, body.torso_top
    flare = 6 + body.pose.get("legs", 0)
    pts = [(x - 16, top + 2), (x + 16, top + 2), (x + 24 + flare, body.feet_y - 10),
           (x, body.feet_y - 6), (x - 24 - flare, body.feet_y - 10)]
    pen.shape(pen.smooth_path(pts), colour)


@part("back")
def delivery_box(pen, body, colour=P.TEAL):
    x, y = body.cx + 20, body.torso_top - 12
    pen.shape(pen.rrect_path(x - 16, y, 32, 32, 4), colour, highlight=(x - 8, y + 6, 3))
    pen.line([(x - 16, y + 10), (x + 16, y + 10)], width=2)
    pen.shape(pen.rrect_path(x - 6, y + 14, 12, 8, 2), P.WHITE, shade=False, line=2)


@part("back")
def tail_curl(pen, body, colour=P.HAIR_BROWN):
    x, y = body.cx + body.torso_half_bottom + 2, body.torso_bottom - 16
    tip = (x + 10 + body.pose.get("phase", 0) * 4, y - 12)  # wags between frames
    pen.curve((x - 6, y + 6), (x + 14, y + 6), tip, width=7)
    pen.curve((x - 6, y + 6), (x + 14, y + 6), tip, colour=colour, width=3.2)
