# Per-character parts (hair, ears, hats, face items, clothes, held things, effects), each
# registered by name with the layer it is painted in. Looks list them by name with options.
import math

from . import palette as P

REGISTRY = {}


def part(layer):
    def register(fn):
        REGISTRY[fn.__name__] = (layer, fn)
        return fn
    return register


def _ring(body, t0, t1, grow=2.0, steps=9, dy=0.0):
    """Points on the head outline (angles in degrees, 180 = left, 270 = top, 360 = right)."""
    pts = []
    for i in range(steps):
        a = math.radians(t0 + (t1 - t0) * i / (steps - 1))
        pts.append((body.hx + math.cos(a) * (body.hrx + grow), body.hy + dy + math.sin(a) * (body.hry + grow)))
    return pts


def _fringe(body, y, waves, depth, x0=-1.0, x1=1.0):
    """Wavy lower edge of a fringe from right to left across the forehead."""
    pts = []
    for i in range(waves * 2 + 1):
        t = i / (waves * 2)
        x = body.hx + body.hrx * (x1 + (x0 - x1) * t)
        pts.append((x, y + (depth if i % 2 else 0)))
    return pts


def _cap(pen, body, colour, edge_y, waves=3, depth=5, side_deg=20, grow=2.5):
    top = _ring(body, 180 - side_deg, 360 + side_deg, grow, 11)
    fringe = _fringe(body, edge_y, waves, depth, -0.92, 0.92)
    pen.shape(pen.smooth_path(top + fringe), colour,
              highlight=(body.hx - body.hrx * 0.4, body.hy - body.hry * 0.8, 5))


# --- hair -----------------------------------------------------------------------------------
@part("head")
def hair_short(pen, body, colour=P.HAIR_BROWN):
    _cap(pen, body, colour, body.hy - body.hry * 0.35)


@part("head")
def hair_bangs(pen, body, colour=P.HAIR_DARK, waves=4, depth=4):
    _cap(pen, body, colour, body.hy - body.hry * 0.2, waves=waves, depth=depth, side_deg=35)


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
        _bow(pen, x - sign * 2, y - 9, bow, 6)


def _bow(pen, x, y, colour, size):
    for sign in (-1, 1):
        pen.shape(pen.poly_path([(x, y), (x + sign * size * 1.3, y - size * 0.8),
                                 (x + sign * size * 1.3, y + size * 0.8)]), colour, shade=False, line=2.4)
    pen.shape(pen.circle_path(x, y, size * 0.45), colour, shade=False, line=2.2)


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
    top = _ring(body, 165, 375, 3, 9)
    spikes = []
    for i, (px, py) in enumerate(top):
        spikes.append((px, py))
        if 0 < i < len(top) - 1:
            ang = math.atan2(py - body.hy, px - body.hx)
            spikes.append((px + math.cos(ang) * 7, py + math.sin(ang) * 7))
    fringe = _fringe(body, body.hy - body.hry * 0.3, 4, 6, -0.95, 0.95)
    pen.shape(pen.poly_path(spikes[::-1][::-1] + fringe), colour)


@part("head")
def hair_spiky(pen, body, colour=P.HAIR_DARK):
    pts = []
    ring = _ring(body, 180, 360, 2, 7)
    for i, (px, py) in enumerate(ring):
        pts.append((px, py))
        if i < len(ring) - 1:
            nx, ny = ring[i + 1]
            mx, my = (px + nx) / 2, (py + ny) / 2
            ang = math.atan2(my - body.hy, mx - body.hx)
            pts.append((mx + math.cos(ang) * 12, my + math.sin(ang) * 12))
    pts += _fringe(body, body.hy - body.hry * 0.45, 3, 5, -1.0, 1.0)
    pen.shape(pen.poly_path(pts), colour)


@part("head")
def hair_perm(pen, body, colour=P.HAIR_DARK):
    for px, py in _ring(body, 150, 390, 2, 11):
        pen.shape(pen.circle_path(px, py, 9), colour, shade=False, line=3)
    _cap(pen, body, colour, body.hy - body.hry * 0.4, waves=4, depth=5, side_deg=10)
    for px, py in _ring(body, 205, 335, -4, 5, dy=-2):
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


# --- ears, hoods, horns -------------------------------------------------------------------
@part("head_back")
def bunny_ears(pen, body, colour=P.PINK, inner=P.light(P.PINK, 0.55), droop=0.0):
    for sign in (-1, 1):
        x = body.hx + sign * 14
        y = body.hy - body.hry + 4
        c = pen.ctx
        c.save()
        c.translate(x, y)
        c.rotate(math.radians(sign * (10 + droop)))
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
        x0, y0 = body.hx + sign * 10, body.hy - body.hry * 0.95
        x1, y1 = body.hx + sign * 20, body.hy - body.hry - 20
        pen.line([(x0, y0), (x1, y1)], width=6.5)
        pen.line([(x0, y0), (x1, y1)], colour=colour, width=2.6)
        pen.shape(pen.circle_path(x1, y1, 5.5), tip, shade=False, line=2.8)


@part("head")
def heart_antenna(pen, body, colour=P.PINK):
    x0, y0 = body.hx, body.hy - body.hry * 0.55
    pen.curve((x0, y0), (x0 - 8, y0 - 14), (x0 + 2, y0 - 24), width=3)
    _small_heart(pen, x0 + 3, y0 - 27, 7, colour)


def _small_heart(pen, x, y, s, colour):
    def build(c):
        c.move_to(x, y + s)
        c.curve_to(x - s * 1.6, y - s * 0.1, x - s * 0.8, y - s * 1.3, x, y - s * 0.4)
        c.curve_to(x + s * 0.8, y - s * 1.3, x + s * 1.6, y - s * 0.1, x, y + s)
        c.close_path()
    pen.shape(build, colour, shade=False, line=2.6)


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


# --- hats -----------------------------------------------------------------------------------
@part("head")
def cap_back(pen, body, colour=P.CORAL):
    _cap(pen, body, colour, body.hy - body.hry * 0.45, waves=1, depth=0, side_deg=8, grow=3)
    x, y = body.hx + body.hrx * 0.6, body.hy - body.hry * 0.55
    pen.shape(pen.ellipse_path(x + 10, y + 2, 11, 4), P.shade(colour, 0.15), shade=False, line=3)


@part("head")
def snapback(pen, body, colour=P.PURPLE, brim=P.SUN):
    _cap(pen, body, colour, body.hy - body.hry * 0.5, waves=1, depth=0, side_deg=6, grow=3)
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
    x, y, rx, ry = body.hx, body.hy - body.hry * 0.55, body.hrx, body.hry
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
    _bow(pen, body.hx + body.hrx * 0.55, body.hy - body.hry * 0.85, colour, 6)


@part("head")
def bonnet(pen, body, colour=P.SKY):
    x, y, rx, ry = body.hx, body.hy, body.hrx, body.hry

    def build(c):
        c.move_to(x - rx - 4, y + 6)
        c.curve_to(x - rx - 6, y - ry * 1.45, x + rx + 6, y - ry * 1.45, x + rx + 4, y + 6)
        c.curve_to(x + rx * 0.8, y - ry * 0.75, x - rx * 0.8, y - ry * 0.75, x - rx - 4, y + 6)
        c.close_path()
    pen.shape(build, colour, highlight=(x - rx * 0.4, y - ry * 0.9, 5))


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


# --- painted on the head ------------------------------------------------------------------
@part("head_paint")
def penguin_face(pen, body, colour=P.WHITE):
    x, y = body.hx, body.hy + 6
    for sign in (-1, 1):
        pen.fill(pen.ellipse_path(x + sign * 11, y - 2, 14, 17), colour)
    pen.fill(pen.ellipse_path(x, y + 10, 20, 14), colour)


@part("face")
def beak(pen, body, colour=P.ORANGE):
    x, y = body.hx, body.hy + 13
    pen.shape(pen.smooth_path([(x - 8, y - 2), (x, y - 5), (x + 8, y - 2), (x, y + 6)]), colour, shade=False, line=2.6)


@part("head_paint")
def muzzle(pen, body, colour=P.PINK):
    x, y = body.hx, body.hy + body.hry * 0.58
    pen.shape(pen.ellipse_path(x, y, body.hrx * 0.62, body.hry * 0.36), colour, shade=False, line=2.6)
    for sign in (-1, 1):
        pen.fill(pen.ellipse_path(x + sign * 7, y - 1, 2.4, 3.2), P.shade(colour, 0.5))


@part("head_paint")
def cow_spots(pen, body, colour=P.DARK):
    for dx, dy, rx, ry in ((-0.55, -0.45, 9, 7), (0.6, -0.6, 7, 6), (0.78, 0.05, 5, 6)):
        pen.fill(pen.ellipse_path(body.hx + body.hrx * dx, body.hy + body.hry * dy, rx, ry), colour)


@part("head_paint")
def bread_crumb(pen, body, colour=P.CREAM):
    """The soft inside of the toast slice: the head colour is the crust."""
    x, y, rx, ry = body.hx, body.hy, body.hrx - 6, body.hry - 6

    def build(c):
        c.move_to(x - rx * 0.8, y + ry)
        c.line_to(x - rx * 0.82, y - ry * 0.25)
        c.curve_to(x - rx * 1.2, y - ry * 0.35, x - rx * 1.15, y - ry * 1.15, x - rx * 0.45, y - ry * 1.0)
        c.curve_to(x - rx * 0.2, y - ry * 1.25, x + rx * 0.2, y - ry * 1.25, x + rx * 0.45, y - ry * 1.0)
        c.curve_to(x + rx * 1.15, y - ry * 1.15, x + rx * 1.2, y - ry * 0.35, x + rx * 0.82, y - ry * 0.25)
        c.line_to(x + rx * 0.8, y + ry)
        c.curve_to(x + rx * 0.5, y + ry * 1.1, x - rx * 0.5, y + ry * 1.1, x - rx * 0.8, y + ry)
        c.close_path()
    pen.fill(build, colour)
    for dx, dy in ((-0.4, -0.55), (0.45, -0.3), (-0.1, 0.65), (0.5, 0.55)):
        pen.fill(pen.ellipse_path(x + rx * dx, y + ry * dy, 1.6, 1.1), P.hex_rgb("#E9C98A"))


@part("head_paint")
def stubble(pen, body, colour=P.hex_rgb("#B08A78")):
    x, y = body.hx, body.hy + body.hry * 0.55
    pen.fill(pen.ellipse_path(x, y, body.hrx * 0.62, body.hry * 0.32), colour, 0.55)


@part("head_paint")
def face_paint(pen, body, colour=P.RED):
    for sign in (-1, 1):
        x, y = body.hx + sign * body.hrx * 0.58, body.hy + body.hry * 0.35
        for k in (-3, 3):
            pen.line([(x - 4, y + k), (x + 4, y + k)], colour=colour, width=2.6)


@part("face")
def freckles(pen, body, colour=P.BROWN):
    for sign in (-1, 1):
        x, y = body.hx + sign * body.hrx * 0.55, body.hy + body.hry * 0.3
        for dx, dy in ((-3, 0), (2, -2), (3, 3)):
            pen.fill(pen.circle_path(x + dx, y + dy, 1.2), colour)


@part("face")
def bandaid(pen, body):
    x, y = body.hx + body.hrx * 0.68, body.hy + body.hry * 0.5
    c = pen.ctx
    c.save()
    c.translate(x, y)
    c.rotate(math.radians(-30))
    pen.shape(pen.rrect_path(-8, -3.5, 16, 7, 3.5), P.hex_rgb("#F4C7A1"), shade=False, line=2.2)
    c.restore()


@part("face")
def sunglasses(pen, body, colour=P.DARK, frame=P.INK):
    (lx, ly), (rx, ry) = body.eye_points()
    for x, y in ((lx, ly), (rx, ry)):
        pen.shape(pen.rrect_path(x - 8.5, y - 6, 17, 11, 4), colour, shade=False, line=2.6)
        pen.line([(x - 4, y - 3), (x - 1, y - 3)], colour=P.WHITE, width=1.8)
    pen.line([(lx + 8, ly - 2), (rx - 8, ry - 2)], colour=frame, width=2.6)


@part("face")
def pacifier(pen, body, colour=P.TEAL, nipple=P.SUN):
    x, y = body.mouth_point()
    pen.shape(pen.ellipse_path(x, y + 1, 10, 6.5), colour, shade=False, line=2.8)
    pen.shape(pen.circle_path(x, y + 2, 3.6), nipple, shade=False, line=2.2)


@part("face")
def dog_nose(pen, body):
    x, y = body.hx, body.hy + 10
    pen.shape(pen.ellipse_path(x, y, 5.5, 4), P.INK, shade=False, line=1.5)
    pen.fill(pen.circle_path(x - 1.5, y - 1.5, 1.3), P.WHITE)


@part("face")
def drool(pen, body):
    x, y = body.mouth_point()
    x += 6
    pen.shape(pen.smooth_path([(x - 2, y + 1), (x + 2, y + 1), (x + 3, y + 10), (x, y + 13), (x - 3, y + 10)]),
              P.light(P.SKY, 0.3), shade=False, line=1.8)


@part("face")
def moustache(pen, body, colour=P.HAIR_DARK):
    x, y = body.hx, body.hy + body.hry * 0.35
    for sign in (-1, 1):
        pen.shape(pen.ellipse_path(x + sign * 5, y, 6, 3), colour, shade=False, line=2)


@part("face")
def stitches(pen, body):
    x, y = body.hx - body.hrx * 0.55, body.hy - body.hry * 0.05
    pen.line([(x - 7, y - 4), (x + 5, y + 4)], width=1.8)
    for t in (0.25, 0.5, 0.75):
        mx, my = x - 7 + 12 * t, y - 4 + 8 * t
        pen.line([(mx + 2.5, my - 3), (mx - 2.5, my + 3)], width=1.5)


# --- clothes ------------------------------------------------------------------------------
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
        _sparkle(pen, x + dx, y + dy, 3.5, P.WHITE)


@part("torso")
def camo(pen, body, colour=P.hex_rgb("#4F6B36")):
    for dx, dy, r in ((-10, 14, 4), (8, 22, 5), (-6, 36, 4), (11, 42, 3.5)):
        pen.fill(pen.circle_path(body.cx + dx, body.torso_top + dy, r), colour)


@part("torso")
def torn_shirt(pen, body, colour=P.PURPLE):
    top, bot, x = body.torso_top, body.torso_bottom, body.cx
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


# --- held things ------------------------------------------------------------------------
def _hand(body, side):
    return body.hands[side]


@part("hand")
def carrot(pen, body, side=1):
    x, y = _hand(body, side)
    pts = [(x - 4, y - 4), (x + 4, y - 4), (x + 1, y + 16), (x - 1, y + 16)]
    pen.shape(pen.smooth_path(pts), P.ORANGE, shade=False, line=2.4)
    for dx in (-4, 0, 4):
        pen.line([(x, y - 5), (x + dx, y - 12)], colour=P.GRASS, width=2.6)
    pen.shape(pen.circle_path(x, y, body.hand_r), body.look.get("hand", P.SKIN), shade=False)


@part("hand")
def milk(pen, body, side=1):
    x, y = _hand(body, side)
    pen.shape(pen.rrect_path(x - 6, y - 14, 12, 20, 4), P.WHITE, shade=False, line=2.6)
    pen.shape(pen.rrect_path(x - 3, y - 19, 6, 6, 2), P.SKY, shade=False, line=2.2)
    pen.fill(pen.rrect_path(x - 4, y - 6, 8, 5, 1), P.SKY)
    pen.shape(pen.circle_path(x, y, body.hand_r), body.look.get("hand", P.SKIN), shade=False)


@part("hand")
def dumbbell(pen, body, side=1):
    x, y = _hand(body, side)
    x = min(x, 104.0)
    pen.line([(x - 9, y), (x + 9, y)], width=6)
    pen.line([(x - 9, y), (x + 9, y)], colour=P.GREY, width=2.5)
    for sign in (-1, 1):
        pen.shape(pen.rrect_path(x + sign * 9 - 3, y - 7, 6, 14, 2.5), P.DARK, shade=False, line=2.4)
    pen.shape(pen.circle_path(x, y, body.hand_r), body.look.get("hand", P.SKIN), shade=False)


@part("hand")
def handbag(pen, body, side=1, colour=P.CORAL):
    x, y = _hand(body, side)
    pen.curve((x - 6, y + 6), (x, y - 6), (x + 6, y + 6), width=2.6)
    pen.shape(pen.rrect_path(x - 9, y + 5, 18, 13, 4), colour, shade=False, line=2.6)
    pen.fill(pen.circle_path(x, y + 10, 1.8), P.SUN)
    pen.shape(pen.circle_path(x, y, body.hand_r), body.look.get("hand", P.SKIN), shade=False)


@part("hand")
def drumstick(pen, body, side=1):
    x, y = _hand(body, side)
    pen.shape(pen.ellipse_path(x - 1, y - 11, 8.5, 10), P.hex_rgb("#C97B3C"), shade=False, line=2.6)
    pen.fill(pen.ellipse_path(x - 4, y - 15, 2.5, 3), P.WHITE, 0.7)
    pen.shape(pen.capsule_path(x, y - 2, x - 1, y + 7, 2.4), P.CREAM, shade=False, line=2)
    pen.shape(pen.circle_path(x, y, body.hand_r), body.look.get("hand", P.SKIN), shade=False)


@part("hand")
def oar(pen, body, side=1):
    x, y = _hand(body, side)
    x = min(x, 104.0)
    bottom = min(y + 14, 172.0)
    pen.line([(x - 3, y - 30), (x + 2, bottom)], width=6.5)
    pen.line([(x - 3, y - 30), (x + 2, bottom)], colour=P.BROWN, width=3)
    c = pen.ctx
    c.save()
    c.translate(x + 2, bottom)
    c.rotate(math.radians(-7))
    pen.shape(pen.rrect_path(-5, -2, 10, 16, 5), P.BROWN, shade=False, line=2.6)
    c.restore()
    pen.shape(pen.circle_path(x, y, body.hand_r), body.look.get("hand", P.SKIN), shade=False)


@part("hand")
def gloves(pen, body, colour=P.ORANGE):
    for x, y in body.hands:
        pen.shape(pen.circle_path(x, y, body.hand_r + 2), colour, highlight=(x - 3, y - 3, 2.5))
        pen.line([(x - 4, y + 3), (x + 4, y + 3)], colour=P.WHITE, width=2)


@part("hand")
def hooves(pen, body, colour=P.DARK):
    for x, y in body.hands:
        pen.shape(pen.circle_path(x, y, body.hand_r), colour, shade=False)


# --- behind the figure ------------------------------------------------------------------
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
def bat_wings(pen, body, colour=P.PURPLE):
    for sign in (-1, 1):
        x, y = body.cx + sign * 14, body.torso_top + 10
        pts = [(x, y), (x + sign * 30, y - 14), (x + sign * 40, y + 4), (x + sign * 30, y + 2),
               (x + sign * 24, y + 14), (x + sign * 14, y + 8), (x + sign * 6, y + 20)]
        pen.shape(pen.poly_path(pts), colour, shade=False)


@part("back")
def tail_curl(pen, body, colour=P.HAIR_BROWN):
    x, y = body.cx + body.torso_half_bottom + 2, body.torso_bottom - 16
    pen.curve((x - 6, y + 6), (x + 14, y + 6), (x + 10, y - 12), width=7)
    pen.curve((x - 6, y + 6), (x + 14, y + 6), (x + 10, y - 12), colour=colour, width=3.2)


# --- effects around the figure --------------------------------------------------------
def _sparkle(pen, x, y, r, colour=P.SUN):
    pts = []
    for i in range(8):
        a = i * math.pi / 4
        rr = r if i % 2 == 0 else r * 0.38
        pts.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
    pen.shape(pen.poly_path(pts), colour, shade=False, line=1.6)


@part("fx")
def sparkles(pen, body, colour=P.SUN):
    phase = body.pose.get("phase", 0)
    spots = ((16, 40, 6), (104, 52, 5), (14, 120, 4.5), (106, 128, 5.5))
    for i, (x, y, r) in enumerate(spots):
        if (i + phase) % 2 == 0 or body.pose.get("eyes") == "happy":
            _sparkle(pen, x, y + body.pose.get("bob", 0), r, colour)


@part("fx")
def hearts(pen, body, colour=P.PINK):
    """Little hearts floating up beside the head, alternating between frames."""
    phase = body.pose.get("phase", 0)
    spots = ((body.hx + body.hrx + 6, body.hy - 10, 5.5), (body.hx - body.hrx - 5, body.hy - 22, 4.5))
    for i, (x, y, s) in enumerate(spots):
        if (i + phase) % 2 == 0:
            _small_heart(pen, min(x, 112 - s), y - phase * 3, s, colour)


@part("fx")
def sour_lines(pen, body):
    """Wiggly lines beside the head: something is very sour."""
    phase = body.pose.get("phase", 0)
    for sign in (-1, 1):
        x = body.hx + sign * (body.hrx + 7)
        y = body.hy - 4 + phase * 2
        pts = [(x + sign * (2 if k % 2 else -2), y - 10 + k * 5) for k in range(5)]
        pen.line(pts, width=2.4)


@part("fx")
def dizzy_stars(pen, body, colour=P.SUN):
    phase = body.pose.get("phase", 0)
    for i in range(3):
        a = math.radians(phase * 40 + i * 120)
        x = body.hx + math.cos(a) * (body.hrx - 4)
        y = body.hy - body.hry - 6 + math.sin(a) * 5
        _sparkle(pen, x, y, 5, colour)


@part("fx")
def steam(pen, body):
    """Puffs of angry steam rising from both sides of the head."""
    phase = body.pose.get("phase", 0)
    for sign in (-1, 1):
        x = body.hx + sign * (body.hrx - 4)
        y = body.hy - body.hry - 8 - phase * 3
        for dx, dy, r in ((0, 0, 6.5), (sign * 6, -6, 5), (sign * 1, -12, 4)):
            pen.shape(pen.circle_path(x + dx, y + dy, r), P.light(P.GREY, 0.6), shade=False, line=2.2)


@part("fx")
def wind_swirls(pen, body, colour=P.SKY):
    phase = body.pose.get("phase", 0)
    for i, (x, y) in enumerate(((14, 150), (106, 160), (12, 110))):
        c = pen.ctx
        c.new_path()
        c.arc(x, y + (phase % 2) * 2, 6 + i, math.radians(20), math.radians(300))
        c.set_source_rgba(*colour)
        c.set_line_width(3)
        c.stroke()


# --- the one figure without arms and legs ----------------------------------------------
def draw_snake(pen, body):
    look, pose = body.look, body.pose
    colour, belly = look.get("skin", P.GRASS), look.get("belly", P.CREAM)
    cx, bob = body.cx, pose.get("bob", 0.0)
    for i, (rx, ry, y) in enumerate(((35, 12, 180), (29, 11, 162), (22, 10, 145))):
        pen.shape(pen.ellipse_path(cx + (i % 2) * 3 - 1, y + bob * (i / 3), rx, ry), colour)
        pen.fill(pen.ellipse_path(cx, y + 3 + bob * (i / 3), rx * 0.55, ry * 0.45), belly)
    tail_y = 184
    pen.shape(pen.smooth_path([(cx + 28, tail_y), (cx + 46, tail_y - 12), (cx + 40, tail_y + 2)]), colour, shade=False)
    neck_top = body.hy + body.hry * 0.6
    pen.shape(pen.capsule_path(cx, 142 + bob * 0.6, body.hx, neck_top, 11), colour, shade=False)
    from .figure import head_path  # the head is shared with the other figures
    pen.shape(head_path(pen, body), colour, highlight=(body.hx - 14, body.hy - 16, 6))
    for sign in (-1, 1):
        for k in range(2):
            pen.fill(pen.circle_path(body.hx + sign * (10 + k * 9), body.hy - 14 + k * 6, 2.6), P.shade(colour, 0.35))
    from .faces import draw_face
    draw_face(pen, body)
    if pose.get("mouth") not in ("o", "grin"):
        x, y = body.mouth_point()
        pen.line([(x, y + 3), (x, y + 10), (x - 3, y + 13)], colour=P.CORAL, width=2)
        pen.line([(x, y + 10), (x + 3, y + 13)], colour=P.CORAL, width=2)
    if "sweat" in pose:
        from .faces import draw_sweat
        draw_sweat(pen, body, pose["sweat"])
    if pose.get("tears"):
        from .faces import draw_tears
        draw_tears(pen, body)
