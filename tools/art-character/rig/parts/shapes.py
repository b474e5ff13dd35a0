# Small shapes shared by several parts: points on the head outline, hair caps, bows,
# hearts and sparkles.
import math

from .. import palette as P


def ring_points(body, t0, t1, grow=2.0, steps=9, dy=0.0):
    """Points on the head outline (angles in degrees, 180 = left, 270 = top, 360 = right)."""
    pts = []
    for i in range(steps):
        a = math.radians(t0 + (t1 - t0) * i / (steps - 1))
        pts.append((body.hx + math.cos(a) * (body.hrx + grow), body.hy + dy + math.sin(a) * (body.hry + grow)))
    return pts


def fringe_points(body, y, waves, depth, x0=-1.0, x1=1.0):
    """Wavy lower edge of a fringe from right to left across the forehead."""
    pts = []
    for i in range(waves * 2 + 1):
        t = i / (waves * 2)
        x = body.hx + body.hrx * (x1 + (x0 - x1) * t)
        pts.append((x, y + (depth if i % 2 else 0)))
    return pts


def hair_cap(pen, body, colour, edge_y, waves=3, depth=5, side_deg=20, grow=2.5):
    top = ring_points(body, 180 - side_deg, 360 + side_deg, grow, 11)
    fringe = fringe_points(body, edge_y, waves, depth, -0.92, 0.92)
    pen.shape(pen.smooth_path(top + fringe), colour,
              highlight=(body.hx - body.hrx * 0.4, body.hy - body.hry * 0.8, 5))


def draw_bow(pen, x, y, colour, size):
    for sign in (-1, 1):
        pen.shape(pen.poly_path([(x, y), (x + sign * size * 1.3, y - size * 0.8),
                                 (x + sign * size * 1.3, y + size * 0.8)]), colour, shade=False, line=2.4)
    pen.shape(pen.circle_path(x, y, size * 0.45), colour, shade=False, line=2.2)


def small_heart(pen, x, y, s, colour):
    def build(c):
        c.move_to(x, y + s)
        c.curve_to(x - s * 1.6, y - s * 0.1, x - s * 0.8, y - s * 1.3, x, y - s * 0.4)
        c.curve_to(x + s * 0.8, y - s * 1.3, x + s * 1.6, y - s * 0.1, x, y + s)
        c.close_path()
    pen.shape(build, colour, shade=False, line=2.6)


def sparkle(pen, x, y, r, colour=P.SUN):
    pts = []
    for i in range(8):
        a = i * math.pi / 4
        rr = r if i % 2 == 0 else r * 0.38
        pts.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
    pen.shape(pen.poly_path(pts), colour, shade=False, line=1.6)
