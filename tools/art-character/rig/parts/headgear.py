# Ears, hoods, horns and hats: whatever sits on or behind the head.
# Each is registered by name with the layer it is painted in (see the package).
import math

from . import part
from .. import palette as P
from .shapes import hair_cap, draw_bow, small_heart


# How far long ears lean out for each expression: straight up in shock, drooping when sad.
EAR_LEAN = {"wide": -6.0, "worried": 22.0, "sad": 30.0}


@part("head_back")
def bunny_ears(pen, body, colour=P.PINK, inner=P.light(P.PINK, 0.55), droop=0.0):
    lean = 10 + droop + EAR_LEAN.get(body.pose.get("eyes"), 0.0) + body.pose.get("phase", 0) * 4
    for sign in (-1, 1):
        x = body.hx + sign * 14
        y = body.hy - body.hry + 4
        c = pen.ctx
        c.save()
        c.translate(x, y)
        c.rotate(math.radians(sign * lean))
        pen.shape(pen.ellipse_path(0, -22, 9, 25), colour)
        pen.fill(pen.ellipse_path(0, -20, 4.5, 17), inner)
        c.restore()


@part("head_back")
def cow_ears(pen, body, colour=P.WHITE, inner=P.PINK):
    for sign in (-1, 1):
        x = body.hx + sign * (body.hrx + 6)
        y = body.hy - body.hry * 0.35
        pen.shape(pen.ellipse_path(x, y, 10, 5.5), colour, shade=False)
        pen.fill(pen.ellipse_path(x + sign, y, 5, 2.6), inner)


@part("head_back")
def horns(pen, body, colour=P.CREAM):
    for sign in (-1, 1):
        x = body.hx + sign * body.hrx * 0.55
        y = body.hy - body.hry * 0.8
        pts = [(x - sign * 5, y + 4), (x + sign * 5, y + 2), (x + sign * 10, y - 12)]
        pen.shape(pen.smooth_path(pts), colour, shade=False, line=3)


@part("head")
def devil_horns(pen, body, colour=P.RED):
    pen.shape(pen.rrect_path(body.hx - body.hrx * 0.95, body.hy - body.hry * 0.62, body.hrx * 1.9, 6, 3),
              P.DARK, shade=False, line=2.4)
    for sign in (-1, 1):
        x = body.hx + sign * body.hrx * 0.5
        y = body.hy - body.hry * 0.7
        pts = [(x - 7, y + 2), (x + 7, y + 2), (x + sign * 9, y - 18)]
        pen.shape(pen.poly_path(pts), colour, shade=False, line=3)


@part("head_back")
def dog_ears(pen, body, colour=P.HAIR_BROWN):
    for sign in (-1, 1):
        x = body.hx + sign * (body.hrx - 2)
        y = body.hy - body.hry * 0.55
        pts = [(x - sign * 6, y - 6), (x + sign * 10, y - 2), (x + sign * 12, y + 22), (x + sign * 2, y + 26)]
        pen.shape(pen.smooth_path(pts), colour)


@part("torso")
def hood_down(pen, body, colour=P.GREY):
    """The hood lying on the shoulders, with its two drawstrings."""
    x, y = body.cx, body.torso_top
    pen.shape(pen.ellipse_path(x, y + 3, body.torso_half_top + 4, 8), P.shade(colour, 0.12), shade=False, line=3)
    for sign in (-1, 1):
        pen.line([(x + sign * 5, y + 8), (x + sign * 6, y + 22)], colour=P.WHITE, width=2.2)
        pen.fill(pen.circle_path(x + sign * 6, y + 23, 1.8), P.WHITE)


@part("head_back")
def bat_ears(pen, body, colour=P.DARK):
    pen.shape(pen.ellipse_path(body.hx, body.hy + 1, body.hrx + 5, body.hry + 5), colour)
    for sign in (-1, 1):
        x = body.hx + sign * body.hrx * 0.55
        y = body.hy - body.hry * 0.75
        pen.shape(pen.poly_path([(x - 8, y + 4), (x + 8, y + 4), (x + sign * 4, y - 18)]), colour, shade=False)


@part("head")
def bat_mask(pen, body, colour=P.DARK):
    x, y, rx, ry = body.hx, body.hy, body.hrx, body.hry

    def build(c):
        c.move_to(x - rx - 1, y + 8)
        c.curve_to(x - rx - 1, y - ry * 1.4, x + rx + 1, y - ry * 1.4, x + rx + 1, y + 8)
        c.curve_to(x + rx * 0.6, y + 12, x + 6, y + 10, x, y + 6)
        c.curve_to(x - 6, y + 10, x - rx * 0.6, y + 12, x - rx - 1, y + 8)
        c.close_path()
    pen.shape(build, colour, highlight=(x - rx * 0.4, y - ry * 0.6, 6))
    for ex, ey in body.eye_points():
        pen.shape(pen.ellipse_path(ex, ey, 5.5, 4.2), P.WHITE, shade=False, line=2.0)


@part("head")
def antennae(pen, body, colour=P.GRASS, tip=P.SUN):
    for sign in (-1, 1):
        sway = body.pose.get("phase", 0) * 3
        x0, y0 = body.hx + sign * 10, body.hy - body.hry * 0.95
        x1, y1 = body.hx + sign * 20 + sway, body.hy - body.hry - 20
        pen.line([(x0, y0), (x1, y1)], width=6.5)
        pen.line([(x0, y0), (x1, y1)], colour=colour, width=2.6)
        pen.shape(pen.circle_path(x1, y1, 5.5), tip, shade=False, line=2.8)


@part("head")
def heart_antenna(pen, body, colour=P.PINK):
    x0, y0 = body.hx, body.hy - body.hry * 0.55
    pen.curve((x0, y0), (x0 - 8, y0 - 14), (x0 + 2, y0 - 24), width=3)
    small_heart(pen, x0 + 3, y0 - 27, 7, colour)


@part("head")
def leaf(pen, body, colour=P.GRASS):
    x, y = body.hx + 4, body.hy - body.hry - 2
    pen.line([(x - 2, y + 4), (x - 4, y - 6)], width=3.5)
    c = pen.ctx
    c.save()
    c.translate(x + 6, y - 6)
    c.rotate(math.radians(-25))
    pen.shape(pen.ellipse_path(0, 0, 10, 5), colour, shade=False, line=2.8)
    c.restore()


@part("head")
def cap_back(pen, body, colour=P.CORAL):
    hair_cap(pen, body, colour, body.hy - body.hry * 0.45, waves=1, depth=0, side_deg=8, grow=3)
    x, y = body.hx + body.hrx * 0.6, body.hy - body.hry * 0.55
    pen.shape(pen.ellipse_path(x + 10, y + 2, 11, 4), P.shade(colour, 0.15), shade=False, line=3)


@part("head")
def snapback(pen, body, colour=P.PURPLE, brim=P.SUN):
    hair_cap(pen, body, colour, body.hy - body.hry * 0.5, waves=1, depth=0, side_deg=6, grow=3)
    y = body.hy - body.hry * 0.5
    pen.shape(pen.rrect_path(body.hx - body.hrx * 1.1, y - 3, body.hrx * 1.35, 7, 3), brim, shade=False, line=3)


@part("head")
def nightcap(pen, body, colour=P.BLUE, pom=P.WHITE):
    x, y, rx, ry = body.hx, body.hy, body.hrx, body.hry
    pts = [(x - rx - 2, y - ry * 0.35), (x - rx * 0.5, y - ry - 10), (x + rx * 0.4, y - ry - 18),
           (x + rx + 8, y - ry - 6), (x + rx + 1, y - ry * 0.35)]
    pen.shape(pen.smooth_path(pts), colour)
    pen.shape(pen.rrect_path(x - rx - 3, y - ry * 0.48, rx * 2 + 6, 9, 4.5), pom, shade=False, line=3)
    pen.shape(pen.circle_path(x + rx + 8, y - ry - 5, 6.5), pom, shade=False, line=3)


@part("head")
def army_helmet(pen, body, colour=P.hex_rgb("#6E8B4E")):
    x, y, rx, ry = body.hx, body.hy, body.hrx, body.hry

    def build(c):
        c.move_to(x - rx - 6, y - ry * 0.25)
        c.curve_to(x - rx - 4, y - ry * 1.45, x + rx + 4, y - ry * 1.45, x + rx + 6, y - ry * 0.25)
        c.close_path()
    pen.shape(build, colour, highlight=(x - rx * 0.35, y - ry * 0.85, 6))
    for dx, dy, r in ((-14, -0.7, 4), (6, -0.95, 3.5), (18, -0.55, 3)):
        pen.fill(pen.circle_path(x + dx, y + ry * dy, r), P.hex_rgb("#4F6B36"))
    pen.shape(pen.rrect_path(x - rx - 7, y - ry * 0.32, rx * 2 + 14, 6, 3), P.shade(colour, 0.1), shade=False, line=3)


@part("head")
def rider_helmet(pen, body, colour=P.ORANGE, visor=P.SKY):
    """Open-face helmet: shell round the face, a racing stripe and the visor tipped up."""
    x, y, rx, ry = body.hx, body.hy, body.hrx, body.hry

    def shell(c):
        c.new_sub_path()
        c.arc(x, y - 1, rx + 6, math.radians(150), math.radians(390))
        c.line_to(x + rx * 0.72, y + ry * 0.35)
        c.curve_to(x + rx * 0.75, y - ry * 0.7, x - rx * 0.75, y - ry * 0.7, x - rx * 0.72, y + ry * 0.35)
        c.close_path()
    pen.shape(shell, colour, highlight=(x - rx * 0.5, y - ry * 0.8, 5))
    pen.line([(x - 2, y - ry - 5), (x - 2, y - ry * 0.55)], colour=P.WHITE, width=5)
    c = pen.ctx
    c.save()
    c.translate(x, y - ry * 0.62)
    c.rotate(math.radians(-6))
    pen.shape(pen.rrect_path(-rx * 0.85, -7, rx * 1.7, 12, 5), P.shade(visor, 0.25), shade=False, line=3)
    pen.line([(-rx * 0.6, -3), (-rx * 0.25, -3)], colour=P.WHITE, width=2.2)
    c.restore()
    for sign in (-1, 1):
        pen.line([(x + sign * rx * 0.72, y + ry * 0.35), (x + sign * 8, y + ry + 2)], width=2.2)


@part("head")
def straw_hat(pen, body, colour=P.hex_rgb("#F2CC6B")):
    x, y, rx = body.hx, body.hy - body.hry * 0.55, body.hrx
    pen.shape(pen.ellipse_path(x, y, rx + 16, 7), colour, shade=False)
    pen.shape(pen.ellipse_path(x, y - 9, rx * 0.62, 12), colour)
    pen.shape(pen.rrect_path(x - rx * 0.62, y - 6, rx * 1.24, 5, 2), P.CORAL, shade=False, line=2.2)


@part("head")
def headband(pen, body, colour=P.CORAL):
    y = body.hy - body.hry * 0.5
    pen.shape(pen.rrect_path(body.hx - body.hrx - 1, y - 4, body.hrx * 2 + 2, 8, 4), colour, shade=False, line=3)
    x = body.hx + body.hrx
    pen.shape(pen.poly_path([(x - 2, y), (x + 11, y - 6), (x + 12, y + 4)]), colour, shade=False, line=2.6)


@part("head")
def hairband(pen, body, colour=P.PINK):
    c = pen.ctx
    c.new_path()
    c.save()
    c.translate(body.hx, body.hy + 2)
    c.scale(body.hrx + 1, body.hry + 1)
    c.arc(0, 0, 1, math.radians(200), math.radians(340))
    c.restore()
    c.set_line_width(8.5)
    c.set_source_rgba(*P.INK)
    c.stroke_preserve()
    c.set_line_width(4.5)
    c.set_source_rgba(*colour)
    c.stroke()
    draw_bow(pen, body.hx + body.hrx * 0.55, body.hy - body.hry * 0.85, colour, 6)


@part("head")
def bandage(pen, body):
    y = body.hy - body.hry * 0.55
    c = pen.ctx
    c.save()
    c.translate(body.hx, y)
    c.rotate(math.radians(-12))
    pen.shape(pen.rrect_path(-body.hrx * 0.9, -4.5, body.hrx * 1.8, 9, 3), P.CREAM, shade=False, line=2.8)
    pen.line([(-6, -4), (-6, 4)], width=1.4)
    pen.line([(6, -4), (6, 4)], width=1.4)
    c.restore()
