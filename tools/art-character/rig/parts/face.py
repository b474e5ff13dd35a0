# Things painted on the head or worn on the face: masks, muzzles, glasses, freckles.
# Each is registered by name with the layer it is painted in (see the package).
import math

from . import part
from .. import palette as P
from ..heads import toast_path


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
    build = toast_path(x, y, rx, ry)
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
def stitches(pen, body):
    x, y = body.hx - body.hrx * 0.55, body.hy - body.hry * 0.05
    pen.line([(x - 7, y - 4), (x + 5, y + 4)], width=1.8)
    for t in (0.25, 0.5, 0.75):
        mx, my = x - 7 + 12 * t, y - 4 + 8 * t
        pen.line([(mx + 2.5, my - 3), (mx - 2.5, my + 3)], width=1.5)
