"""Drawing kit shared by every menu sheet: palette, sheets with their manifest rows, cairo shapes
and Korean words drawn as outlines taken straight from the game's font.

Words are real glyph outlines (fontTools pen -> cairo path), so they get the same ink outline
and round joins as every other shape.
"""
import math
import os

import cairo
from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTFont
from PIL import Image

import gutters

FONT_FILE = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf"
COLUMNS = ["file", "x", "y", "w", "h", "frames", "columns", "use", "where"]

INK = "#2B2340"
WHITE = "#FFFFFF"
CREAM = "#FFF4D6"
YELLOW = "#FFD23F"
ORANGE = "#FF9F43"
CORAL = "#FF5A5F"
PINK = "#FF9EC7"
SKY = "#7FD3FF"
BLUE = "#3A86FF"
TEAL = "#2EC4B6"
GRASS = "#7ED957"
PURPLE = "#9B7BFF"
BROWN = "#A9744F"
GREY = "#B8B5C9"
SHADOW = (0, 0, 0, 0.18)


def rgb(colour, alpha=1.0):
    if isinstance(colour, tuple):
        return colour if len(colour) == 4 else colour + (alpha,)
    c = colour.lstrip("#")
    return (int(c[0:2], 16) / 255, int(c[2:4], 16) / 255, int(c[4:6], 16) / 255, alpha)


def shade(colour, factor):
    """factor < 1 darkens, > 1 lightens towards white."""
    r, g, b, a = rgb(colour)
    if factor < 1:
        return (r * factor, g * factor, b * factor, a)
    t = factor - 1
    return (r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a)


# ---------------------------------------------------------------- sheets and manifest rows

class Sheet:
    """One picture file: a cairo surface plus the manifest rows that describe its rectangles."""

    def __init__(self, name, width, height):
        self.name = name
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
        self.ctx = cairo.Context(self.surface)
        self.ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        self.ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        self.rows = []

    def rect(self, x, y, w, h, use, where, frames="", columns=""):
        self.rows.append(["pzImage/menu/" + self.name, x, y, w, h, frames, columns, use, where])

    def image(self, mode="RGBA"):
        self.surface.flush()
        s = self.surface
        img = Image.frombuffer("RGBA", (s.get_width(), s.get_height()), bytes(s.get_data()),
                               "raw", "BGRa", s.get_stride(), 1)
        return img.convert(mode) if mode != "RGBA" else img

    def save(self, out_dir):
        path = os.path.join(out_dir, self.name)
        if self.name.endswith(".jpg"):
            self.image("RGB").save(path, "JPEG", quality=86, optimize=True)
        else:
            image = self.image().copy()
            gutters.clear_gutters(image, [row[1:7] for row in self.rows])
            image.save(path, "PNG", optimize=True)


def write_manifest(path, sheets):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\t".join(COLUMNS) + "\n")
        for sheet in sheets:
            for row in sheet.rows:
                f.write("\t".join(str(v) for v in row) + "\n")


# ---------------------------------------------------------------- basic shapes

def rounded_rect(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def fill_stroke(ctx, fill, line=3.0, ink=INK):
    ctx.set_source_rgba(*rgb(fill))
    if line > 0:
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(ink))
        ctx.set_line_width(line)
        ctx.stroke()
    else:
        ctx.fill()


def shadow(ctx, path_fn, dy=4):
    ctx.save()
    ctx.translate(0, dy)
    path_fn()
    ctx.set_source_rgba(*SHADOW)
    ctx.fill()
    ctx.restore()


def circle(ctx, cx, cy, r):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.close_path()


def star_path(ctx, cx, cy, r_out, r_in, points=5, rot=-math.pi / 2):
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = rot + i * math.pi / points
        (ctx.move_to if i == 0 else ctx.line_to)(cx + r * math.cos(a), cy + r * math.sin(a))
    ctx.close_path()


def gradient(ctx, x0, y0, x1, y1, stops):
    g = cairo.LinearGradient(x0, y0, x1, y1)
    for offset, colour in stops:
        g.add_color_stop_rgba(offset, *rgb(colour))
    return g


def panel(ctx, x, y, w, h, r, fill, line=3.0, lip=0, drop=4):
    """A flat rounded plate with a darker lip at the bottom, a drop shadow and a highlight."""
    if drop:
        shadow(ctx, lambda: rounded_rect(ctx, x, y, w, h, r), drop)
    if lip:
        rounded_rect(ctx, x, y, w, h, r)
        ctx.set_source_rgba(*shade(fill, 0.78))
        ctx.fill()
        rounded_rect(ctx, x, y, w, h - lip, r)
        ctx.set_source_rgba(*rgb(fill))
        ctx.fill()
    else:
        rounded_rect(ctx, x, y, w, h, r)
        ctx.set_source_rgba(*rgb(fill))
        ctx.fill()
    highlight(ctx, x, y, w, h - lip, r)
    rounded_rect(ctx, x, y, w, h, r)
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(line)
    ctx.stroke()


def highlight(ctx, x, y, w, h, r):
    """A small white gloss along the top left of a plate."""
    ctx.save()
    rounded_rect(ctx, x, y, w, h, r)
    ctx.clip()
    inset = max(4, min(w, h) * 0.12)
    hh = max(4, h * 0.16)
    rounded_rect(ctx, x + inset + r * 0.3, y + inset * 0.7, min(w * 0.35, w - 2 * inset), hh, hh / 2)
    ctx.set_source_rgba(1, 1, 1, 0.55)
    ctx.fill()
    ctx.restore()


def button(ctx, x, y, w, h, fill, r=None, line=3.0):
    """A pressable plate: face, darker lip, shadow, gloss."""
    r = h * 0.32 if r is None else r
    panel(ctx, x, y, w, h, r, fill, line=line, lip=max(4, h * 0.1), drop=4)


# ---------------------------------------------------------------- words from the font

class _CairoPen(BasePen):
    def __init__(self, glyph_set, ctx, scale, ox, oy):
        super().__init__(glyph_set)
        self.ctx, self.s, self.ox, self.oy = ctx, scale, ox, oy

    def _pt(self, p):
        return self.ox + p[0] * self.s, self.oy - p[1] * self.s

    def _moveTo(self, p):
        self.ctx.move_to(*self._pt(p))

    def _lineTo(self, p):
        self.ctx.line_to(*self._pt(p))

    def _curveToOne(self, p1, p2, p3):
        self.ctx.curve_to(*self._pt(p1), *self._pt(p2), *self._pt(p3))

    def _closePath(self):
        self.ctx.close_path()


class Lettering:
    def __init__(self, path=FONT_FILE):
        self.font = TTFont(path)
        self.glyphs = self.font.getGlyphSet()
        self.cmap = self.font.getBestCmap()
        self.upem = self.font["head"].unitsPerEm

    def advance(self, text, size, tracking=0.0):
        s = size / self.upem
        return sum(self.glyphs[self.cmap.get(ord(ch), ".notdef")].width * s + tracking for ch in text) - tracking

    def path(self, ctx, text, size, x, y, tracking=0.0):
        """Appends the outline of one line of text with its baseline starting at (x, y)."""
        s = size / self.upem
        for ch in text:
            name = self.cmap.get(ord(ch), ".notdef")
            glyph = self.glyphs[name]
            glyph.draw(_CairoPen(self.glyphs, ctx, s, x, y))
            x += glyph.width * s + tracking


LETTERING = None


def lettering():
    global LETTERING
    if LETTERING is None:
        LETTERING = Lettering()
    return LETTERING


def words(ctx, text, cx, cy, size, fill=WHITE, outline=INK, line=None, max_w=None, tracking=0.0,
          drop=True, rotate=0.0):
    """Centres one or more lines of text (split on '\\n') on (cx, cy) by their ink box.

    Buttons use white words with an ink outline; light panels use ink words (outline=None).
    The size shrinks to fit max_w.
    """
    font = lettering()
    lines = text.split("\n")
    widest = max(font.advance(l, size, tracking) for l in lines)
    if max_w and widest > max_w:
        size *= max_w / widest
        tracking *= max_w / widest
    gap = size * 1.15
    line = (size * 0.16 if outline else 0) if line is None else line
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(rotate)
    ctx.new_path()
    for i, l in enumerate(lines):
        w = font.advance(l, size, tracking)
        font.path(ctx, l, size, -w / 2, i * gap, tracking)
    x0, y0, x1, y1 = ctx.path_extents()
    dx, dy = -(x0 + x1) / 2, -(y0 + y1) / 2

    def build(shift):
        ctx.new_path()
        for i, l in enumerate(lines):
            w = font.advance(l, size, tracking)
            font.path(ctx, l, size, -w / 2 + dx, i * gap + dy + shift, tracking)

    if outline and drop:
        build(max(1.5, size * 0.06))
        ctx.set_source_rgba(*rgb(outline))
        ctx.set_line_width(line * 2)
        ctx.stroke_preserve()
        ctx.fill()
    build(0)
    if outline:
        ctx.set_source_rgba(*rgb(outline))
        ctx.set_line_width(line * 2)
        ctx.stroke_preserve()
    ctx.set_source_rgba(*rgb(fill))
    ctx.fill()
    ctx.restore()
