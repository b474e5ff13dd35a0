# Effects around the figure (sparkles, hearts, stars, steam, wind); they change with the frame.
# Each is registered by name with the layer it is painted in (see the package).
import math

from . import part
from .. import palette as P
from .shapes import small_heart, sparkle


@part("fx")
def sparkles(pen, body, colour=P.SUN):
    phase = body.pose.get("phase", 0)
    spots = ((16, 40, 6), (104, 52, 5), (14, 120, 4.5), (106, 128, 5.5))
    for i, (x, y, r) in enumerate(spots):
        if (i + phase) % 2 == 0 or body.pose.get("eyes") == "happy":
            sparkle(pen, x, y + body.pose.get("bob", 0), r, colour)


@part("fx")
def hearts(pen, body, colour=P.PINK):
    """Little hearts floating up beside the head, alternating between frames."""
    phase = body.pose.get("phase", 0)
    spots = ((body.hx + body.hrx + 6, body.hy - 10, 5.5), (body.hx - body.hrx - 5, body.hy - 22, 4.5))
    for i, (x, y, s) in enumerate(spots):
        if (i + phase) % 2 == 0:
            small_heart(pen, min(x, 112 - s), y - phase * 3, s, colour)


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
        sparkle(pen, x, y, 5, colour)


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
