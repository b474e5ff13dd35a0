# Things held in a hand; each redraws the hand over its handle.
# Each is registered by name with the layer it is painted in (see the package).
import math

from . import part
from .. import palette as P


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
