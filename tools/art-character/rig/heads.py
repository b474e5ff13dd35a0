# Head shapes shared by every figure: round, heart, star, toast slice, lemon and alien.
# Each builds a path from the pose's head centre and radii.
import math


def head_path(pen, body):
    """The path of the look's head shape ("round" unless it names another)."""
    shape = body.look.get("head", "round")
    return HEADS[shape](pen, body)


def _round_head(pen, body):
    return pen.ellipse_path(body.hx, body.hy, body.hrx, body.hry)


def _heart_head(pen, body):
    x, y, rx, ry = body.hx, body.hy, body.hrx, body.hry

    def build(c):
        c.move_to(x, y + ry * 1.05)
        c.curve_to(x - rx * 0.9, y + ry * 0.45, x - rx * 1.25, y - ry * 0.25, x - rx * 0.95, y - ry * 0.75)
        c.curve_to(x - rx * 0.6, y - ry * 1.2, x - rx * 0.05, y - ry * 1.0, x, y - ry * 0.55)
        c.curve_to(x + rx * 0.05, y - ry * 1.0, x + rx * 0.6, y - ry * 1.2, x + rx * 0.95, y - ry * 0.75)
        c.curve_to(x + rx * 1.25, y - ry * 0.25, x + rx * 0.9, y + ry * 0.45, x, y + ry * 1.05)
        c.close_path()
    return build


def _star_head(pen, body):
    pts = []
    for i in range(10):
        ang = -math.pi / 2 + i * math.pi / 5
        r = (body.hrx * 1.18) if i % 2 == 0 else body.hrx * 0.72
        pts.append((body.hx + math.cos(ang) * r, body.hy + 6 + math.sin(ang) * r))
    return pen.smooth_path(_round_corners(pts))


def _round_corners(pts):
    """Pull each star point in a little so the smooth curve stays star-like but soft."""
    out = []
    n = len(pts)
    for i in range(n):
        a, b = pts[i], pts[(i + 1) % n]
        out.append(a)
        out.append(((a[0] * 3 + b[0]) / 4, (a[1] * 3 + b[1]) / 4))
    return out


def toast_path(x, y, rx, ry):
    """A toast slice centred on (x, y): the domed top with its two shoulders over a flat base."""

    def build(c):
        c.move_to(x - rx * 0.8, y + ry)
        c.line_to(x - rx * 0.82, y - ry * 0.25)
        c.curve_to(x - rx * 1.2, y - ry * 0.35, x - rx * 1.15, y - ry * 1.15, x - rx * 0.45, y - ry * 1.0)
        c.curve_to(x - rx * 0.2, y - ry * 1.25, x + rx * 0.2, y - ry * 1.25, x + rx * 0.45, y - ry * 1.0)
        c.curve_to(x + rx * 1.15, y - ry * 1.15, x + rx * 1.2, y - ry * 0.35, x + rx * 0.82, y - ry * 0.25)
        c.line_to(x + rx * 0.8, y + ry)
        c.curve_to(x + rx * 0.5, y + ry * 1.1, x - rx * 0.5, y + ry * 1.1, x - rx * 0.8, y + ry)
        c.close_path()
    return build


def _bread_head(pen, body):
    return toast_path(body.hx, body.hy, body.hrx, body.hry)


def _lemon_head(pen, body):
    x, y, rx, ry = body.hx, body.hy, body.hrx, body.hry
    pts = [(x - rx * 1.08, y - ry * 0.15), (x - rx * 0.7, y - ry * 0.85), (x, y - ry * 1.02),
           (x + rx * 0.7, y - ry * 0.85), (x + rx * 1.08, y - ry * 0.15), (x + rx * 0.75, y + ry * 0.75),
           (x, y + ry * 1.0), (x - rx * 0.75, y + ry * 0.75)]
    return pen.smooth_path(pts)


def _alien_head(pen, body):
    x, y, rx, ry = body.hx, body.hy, body.hrx, body.hry
    pts = [(x - rx * 1.1, y - ry * 0.3), (x - rx * 0.75, y - ry * 0.95), (x, y - ry * 1.1),
           (x + rx * 0.75, y - ry * 0.95), (x + rx * 1.1, y - ry * 0.3), (x + rx * 0.55, y + ry * 0.65),
           (x, y + ry * 1.0), (x - rx * 0.55, y + ry * 0.65)]
    return pen.smooth_path(pts)


HEADS = {"round": _round_head, "heart": _heart_head, "star": _star_head, "bread": _bread_head,
         "lemon": _lemon_head, "alien": _alien_head}
