# Hair styles, each a shape over or behind the head.
# Each is registered by name with the layer it is painted in (see the package).
import math

from . import part
from .. import palette as P
from .shapes import ring_points, fringe_points, hair_cap, draw_bow


@part("head")
def hair_short(pen, body, colour=P.HAIR_BROWN):
    hair_cap(pen, body, colour, body.hy - body.hry * 0.35)


@part("head")
def hair_bangs(pen, body, colour=P.HAIR_DARK, waves=4, depth=4):
    hair_cap(pen, body, colour, body.hy - body.hry * 0.2, waves=waves, depth=depth, side_deg=35)


@part("head_back")
def hair_long_back(pen, body, colour=P.BLONDE, length=48):
    x, y, rx = body.hx, body.hy, body.hrx
    pts = [(x - rx - 3, y - 8), (x - rx - 6, y + length * 0.6), (x - rx + 2, y + length),
           (x + rx - 2, y + length), (x + rx + 6, y + length * 0.6), (x + rx + 3, y - 8), (x, y - body.hry - 3)]
    pen.shape(pen.smooth_path(pts), colour)


@part("head_back")
def hair_pigtails(pen, body, colour=P.HAIR_BROWN, bow=P.CORAL):
    for sign in (-1, 1):
        x = body.hx + sign * (body.hrx + 6)
        y = body.hy + 4
        pen.shape(pen.ellipse_path(x, y + 6, 9, 13), colour)
        draw_bow(pen, x - sign * 2, y - 9, bow, 6)


@part("head")
def hair_tuft(pen, body, colour=P.HAIR_BROWN):
    x, y = body.hx, body.hy - body.hry
    c = pen.ctx
    c.new_path()
    c.move_to(x - 2, y + 3)
    c.curve_to(x - 4, y - 10, x + 10, y - 12, x + 6, y - 4)
    pen.stroke_ink(6.5)
    pen.curve((x - 2, y + 3), (x - 3, y - 9), (x + 6, y - 4), colour=colour, width=3.0)


@part("head")
def hair_messy(pen, body, colour=P.ORANGE):
    top = ring_points(body, 165, 375, 3, 9)
    spikes = []
    for i, (px, py) in enumerate(top):
        spikes.append((px, py))
        if 0 < i < len(top) - 1:
            ang = math.atan2(py - body.hy, px - body.hx)
            spikes.append((px + math.cos(ang) * 7, py + math.sin(ang) * 7))
    fringe = fringe_points(body, body.hy - body.hry * 0.3, 4, 6, -0.95, 0.95)
    pen.shape(pen.poly_path(spikes[::-1][::-1] + fringe), colour)


@part("head")
def hair_spiky(pen, body, colour=P.HAIR_DARK):
    pts = []
    ring = ring_points(body, 180, 360, 2, 7)
    for i, (px, py) in enumerate(ring):
        pts.append((px, py))
        if i < len(ring) - 1:
            nx, ny = ring[i + 1]
            mx, my = (px + nx) / 2, (py + ny) / 2
            ang = math.atan2(my - body.hy, mx - body.hx)
            pts.append((mx + math.cos(ang) * 12, my + math.sin(ang) * 12))
    pts += fringe_points(body, body.hy - body.hry * 0.45, 3, 5, -1.0, 1.0)
    pen.shape(pen.poly_path(pts), colour)


@part("head")
def hair_perm(pen, body, colour=P.HAIR_DARK):
    for px, py in ring_points(body, 150, 390, 2, 11):
        pen.shape(pen.circle_path(px, py, 9), colour, shade=False, line=3)
    hair_cap(pen, body, colour, body.hy - body.hry * 0.4, waves=4, depth=5, side_deg=10)
    for px, py in ring_points(body, 205, 335, -4, 5, dy=-2):
        pen.shape(pen.circle_path(px, py, 8), colour, shade=False, line=2.6)


@part("head")
def hair_pompadour(pen, body, colour=P.HAIR_DARK):
    x, y, rx, ry = body.hx, body.hy, body.hrx, body.hry
    pts = [(x - rx - 1, y - 2), (x - rx - 2, y - ry * 0.8), (x - rx * 0.4, y - ry - 16), (x + rx * 0.6, y - ry - 18),
           (x + rx + 4, y - ry - 6), (x + rx + 1, y - 2), (x + rx * 0.7, y - ry * 0.5), (x - rx * 0.5, y - ry * 0.55)]
    pen.shape(pen.smooth_path(pts), colour, highlight=(x, y - ry - 8, 6))


@part("head_back")
def hair_ponytail(pen, body, colour=P.ORANGE):
    x, y = body.hx + body.hrx * 0.55, body.hy - body.hry * 0.7
    pts = [(x - 4, y), (x + 14, y - 14), (x + 24, y - 4), (x + 20, y + 16), (x + 12, y + 24), (x + 10, y + 8)]
    pen.shape(pen.smooth_path(pts), colour)


@part("head")
def hair_wind(pen, body, colour=P.PURPLE):
    """Hair blown up and to the right in three big locks."""
    x, y, rx, ry = body.hx, body.hy, body.hrx, body.hry
    pts = [(x - rx - 2, y + 2), (x - rx - 3, y - ry * 0.6), (x - rx * 0.55, y - ry - 6),
           (x - rx * 0.05, y - ry - 24), (x + rx * 0.12, y - ry - 8), (x + rx * 0.75, y - ry - 22),
           (x + rx * 0.7, y - ry - 4), (x + rx + 16, y - ry * 0.85), (x + rx + 3, y - ry * 0.25),
           (x + rx * 0.55, y - ry * 0.42), (x - rx * 0.55, y - ry * 0.45), (x - rx * 0.88, y)]
    pen.shape(pen.smooth_path(pts), colour, highlight=(x - rx * 0.3, y - ry - 2, 5))
    pen.curve((x - rx * 0.3, y - ry * 0.75), (x + rx * 0.1, y - ry - 6), (x + rx * 0.2, y - ry - 14),
              colour=P.shade(colour, 0.3), width=2.2)
    pen.curve((x + rx * 0.35, y - ry * 0.6), (x + rx * 0.8, y - ry - 2), (x + rx + 8, y - ry * 0.8),
              colour=P.shade(colour, 0.3), width=2.2)
