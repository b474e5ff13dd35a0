"""Shared drawing kit for the game-screen art: palette, outlined shapes, text and sheets.

Every picture of the play screen is drawn with these helpers so that outlines, shading,
shadows and lettering look the same across rooms, effects and result art.
"""
import math
import random

import cairo

PALETTE = {
    "ink": "#2B2340", "white": "#FFFFFF", "cream": "#FFF4D6", "sun": "#FFD23F",
    "orange": "#FF9F43", "coral": "#FF5A5F", "pink": "#FF9EC7", "sky": "#7FD3FF",
    "blue": "#3A86FF", "teal": "#2EC4B6", "grass": "#7ED957", "purple": "#9B7BFF",
    "brown": "#A9744F", "grey": "#B8B5C9",
}
FONT_FAMILY = "NanumSquareRound"
SHADOW_ALPHA = 0.18  # soft shadow under standing things


def rgb(colour):
    """Palette name or '#RRGGBB' to a cairo (r, g, b) triple."""
    colour = PALETTE.get(colour, colour)
    return tuple(int(colour[i:i + 2], 16) / 255.0 for i in (1, 3, 5))


def mix(a, b, t):
    """Blend two colours; t = 0 gives a, 1 gives b."""
    ca, cb = rgb(a), rgb(b)
    return "#%02X%02X%02X" % tuple(round((x + (y - x) * t) * 255) for x, y in zip(ca, cb))


def darker(colour, amount=0.25):
    """The one darker shade used for form."""
    return mix(colour, "#2B2340", amount)


def lighter(colour, amount=0.45):
    return mix(colour, "#FFFFFF", amount)


def set_colour(ctx, colour, alpha=1.0):
    r, g, b = rgb(colour)
    ctx.set_source_rgba(r, g, b, alpha)


def new_sheet(width, height):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(surface)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return surface, ctx


def seeded(name):
    """A random generator with a fixed seed per picture, so every run draws the same."""
    return random.Random(sum((i + 1) * ord(ch) for i, ch in enumerate(name)))


# --- paths -------------------------------------------------------------------------------

def rounded_rect(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(max(rx, 0.01), max(ry, 0.01))
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def polygon(ctx, points):
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def smooth_closed(ctx, points):
    """Closed curve through the points (Catmull-Rom turned into Bezier segments)."""
    n = len(points)
    ctx.move_to(*points[0])
    for i in range(n):
        p0, p1, p2, p3 = (points[(i + k) % n] for k in (-1, 0, 1, 2))
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        ctx.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    ctx.close_path()


def star_points(cx, cy, r_out, r_in, spikes, turn=-math.pi / 2):
    pts = []
    for i in range(spikes * 2):
        r = r_out if i % 2 == 0 else r_in
        a = turn + i * math.pi / spikes
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# --- painting ----------------------------------------------------------------------------

def fill_stroke(ctx, fill, line=3.0, ink="ink", alpha=1.0):
    """Fill the current path flat and outline it in ink with round joins."""
    if fill is not None:
        set_colour(ctx, fill, alpha)
        ctx.fill_preserve()
    if line > 0:
        set_colour(ctx, ink, alpha)
        ctx.set_line_width(line)
        ctx.stroke()
    else:
        ctx.new_path()


def fill_only(ctx, fill, alpha=1.0):
    set_colour(ctx, fill, alpha)
    ctx.fill()


def shape(ctx, path, fill, line=3.0, shade=None, highlight=None, ink="ink"):
    """Outlined flat shape with an optional darker lower part and a small white highlight.

    path(ctx) adds the outline; shade is (dx, dy) by which a copy is shifted to leave the
    darker crescent; highlight is (x, y, rx, ry) of a white gloss spot.
    """
    ctx.new_path()
    path(ctx)
    set_colour(ctx, fill)
    ctx.fill_preserve()
    if shade is not None:
        ctx.save()
        ctx.clip_preserve()
        ctx.new_path()
        path(ctx)
        ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        ctx.save()
        ctx.translate(*shade)
        path(ctx)
        ctx.restore()
        set_colour(ctx, darker(fill, 0.22))
        ctx.fill()
        ctx.restore()
        ctx.new_path()
        path(ctx)
    if highlight is not None:
        ctx.save()
        ctx.new_path()
        ellipse(ctx, *highlight)
        set_colour(ctx, "white", 0.85)
        ctx.fill()
        ctx.restore()
        ctx.new_path()
        path(ctx)
    if line > 0:
        set_colour(ctx, ink)
        ctx.set_line_width(line)
        ctx.stroke()
    ctx.new_path()


def drop_shadow(ctx, cx, cy, rx, ry, alpha=SHADOW_ALPHA):
    ctx.new_path()
    ellipse(ctx, cx, cy, rx, ry)
    ctx.set_source_rgba(0, 0, 0, alpha)
    ctx.fill()


def linear(ctx, x0, y0, x1, y1, stops):
    """Set a linear gradient source; stops are (offset, colour[, alpha])."""
    grad = cairo.LinearGradient(x0, y0, x1, y1)
    for stop in stops:
        off, colour = stop[0], stop[1]
        alpha = stop[2] if len(stop) > 2 else 1.0
        r, g, b = rgb(colour)
        grad.add_color_stop_rgba(off, r, g, b, alpha)
    ctx.set_source(grad)


def radial(ctx, cx, cy, r0, r1, stops):
    grad = cairo.RadialGradient(cx, cy, r0, cx, cy, r1)
    for stop in stops:
        off, colour = stop[0], stop[1]
        alpha = stop[2] if len(stop) > 2 else 1.0
        r, g, b = rgb(colour)
        grad.add_color_stop_rgba(off, r, g, b, alpha)
    ctx.set_source(grad)


def line(ctx, points, colour="ink", width=3.0, alpha=1.0):
    ctx.new_path()
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    set_colour(ctx, colour, alpha)
    ctx.set_line_width(width)
    ctx.stroke()


def curve(ctx, p0, c1, c2, p1, colour="ink", width=3.0, alpha=1.0):
    ctx.new_path()
    ctx.move_to(*p0)
    ctx.curve_to(c1[0], c1[1], c2[0], c2[1], p1[0], p1[1])
    set_colour(ctx, colour, alpha)
    ctx.set_line_width(width)
    ctx.stroke()


def sparkle(ctx, cx, cy, r, colour="white", line_w=2.0):
    """Four-pointed twinkle."""
    pts = star_points(cx, cy, r, r * 0.3, 4)
    ctx.new_path()
    polygon(ctx, pts)
    fill_stroke(ctx, colour, line_w)


def coin(ctx, cx, cy, r, line_w=None):
    """A gold coin with a raised rim and a won-like mark."""
    lw = line_w if line_w is not None else max(1.5, r * 0.12)
    shape(ctx, lambda c: ellipse(c, cx, cy, r, r), "sun", lw, shade=(-r * 0.15, -r * 0.15))
    ctx.new_path()
    ellipse(ctx, cx, cy, r * 0.66, r * 0.66)
    set_colour(ctx, darker("sun", 0.3))
    ctx.set_line_width(lw * 0.7)
    ctx.stroke()
    ctx.new_path()
    ellipse(ctx, cx - r * 0.38, cy - r * 0.4, r * 0.16, r * 0.1)
    set_colour(ctx, "white", 0.9)
    ctx.fill()


# --- text --------------------------------------------------------------------------------

def _font(ctx, size):
    ctx.select_font_face(FONT_FAMILY, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(size)


def text_width(ctx, words, size):
    _font(ctx, size)
    return ctx.text_extents(words).x_advance


def text(ctx, words, cx, cy, size, fill="white", outline=3.0, ink="ink", fit=None):
    """Korean words centred on (cx, cy), filled, with an ink outline of the given width.

    fit is a maximum width: the size shrinks until the words fit.
    """
    if fit is not None:
        while size > 8 and text_width(ctx, words, size) > fit:
            size -= 1
    _font(ctx, size)
    ext = ctx.text_extents(words)
    x = cx - ext.x_advance / 2
    y = cy + size * 0.36  # visual middle of Hangul at this font's metrics
    ctx.new_path()
    ctx.move_to(x, y)
    ctx.text_path(words)
    if outline > 0:
        set_colour(ctx, ink)
        ctx.set_line_width(outline * 2)
        ctx.stroke_preserve()
    if isinstance(fill, str):
        set_colour(ctx, fill)
    else:
        ctx.set_source(fill)
    ctx.fill()
    return size


class Frames:
    """Draws a strip of animation frames into one sheet, one clipped cell at a time."""

    def __init__(self, ctx, w, h, columns):
        self.ctx, self.w, self.h, self.columns = ctx, w, h, columns

    def cell(self, index):
        x = (index % self.columns) * self.w
        y = (index // self.columns) * self.h
        return x, y

    def draw(self, count, painter):
        for i in range(count):
            x, y = self.cell(i)
            self.ctx.save()
            self.ctx.rectangle(x, y, self.w, self.h)
            self.ctx.clip()
            self.ctx.translate(x, y)
            painter(self.ctx, i)
            self.ctx.restore()
