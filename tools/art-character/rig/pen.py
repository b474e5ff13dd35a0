# Cairo drawing helpers in design units: outlined flat shapes with one darker shade and a
# highlight, the building block of every character part.
import math

from . import palette as P

LINE = 4.0  # ink outline in design units (2 px in the game sheets, about 3.7 px in the menu sheets)


class Pen:
    """Wraps a cairo context; every shape is given as a function that builds its path."""

    def __init__(self, ctx):
        self.ctx = ctx
        ctx.set_line_join(1)  # round
        ctx.set_line_cap(1)  # round

    # --- paths -------------------------------------------------------------------------------
    def ellipse_path(self, cx, cy, rx, ry):
        def build(c):
            c.save()
            c.translate(cx, cy)
            c.scale(max(rx, 0.01), max(ry, 0.01))
            c.new_sub_path()
            c.arc(0, 0, 1, 0, 2 * math.pi)
            c.restore()
        return build

    def circle_path(self, cx, cy, r):
        return self.ellipse_path(cx, cy, r, r)

    def rrect_path(self, x, y, w, h, r):
        def build(c):
            rr = min(r, w / 2, h / 2)
            c.new_sub_path()
            c.arc(x + w - rr, y + rr, rr, -math.pi / 2, 0)
            c.arc(x + w - rr, y + h - rr, rr, 0, math.pi / 2)
            c.arc(x + rr, y + h - rr, rr, math.pi / 2, math.pi)
            c.arc(x + rr, y + rr, rr, math.pi, 1.5 * math.pi)
            c.close_path()
        return build

    def poly_path(self, points, closed=True):
        def build(c):
            c.move_to(*points[0])
            for p in points[1:]:
                c.line_to(*p)
            if closed:
                c.close_path()
        return build

    def smooth_path(self, points):
        """Closed curve through the points (Catmull-Rom turned into Bezier segments)."""
        def build(c):
            n = len(points)
            c.move_to(*points[0])
            for i in range(n):
                p0, p1 = points[i - 1], points[i]
                p2, p3 = points[(i + 1) % n], points[(i + 2) % n]
                c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
                c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
                c.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
            c.close_path()
        return build

    def capsule_path(self, x0, y0, x1, y1, r):
        def build(c):
            ang = math.atan2(y1 - y0, x1 - x0)
            c.new_sub_path()
            c.arc(x1, y1, r, ang - math.pi / 2, ang + math.pi / 2)
            c.arc(x0, y0, r, ang + math.pi / 2, ang + 1.5 * math.pi)
            c.close_path()
        return build

    # --- painting ----------------------------------------------------------------------------
    def shape(self, path, fill, shade=True, outline=True, highlight=None, line=LINE, alpha=1.0):
        """Flat fill, a darker crescent at the lower right, an optional highlight, then ink."""
        c = self.ctx
        c.new_path()
        path(c)
        c.set_source_rgba(*fill, alpha)
        if shade:
            c.save()
            c.clip_preserve()
            c.fill()
            self._crescent(path, fill, alpha)
            if highlight:
                hx, hy, hr = highlight
                c.set_source_rgba(1, 1, 1, 0.75 * alpha)
                self.ellipse_path(hx, hy, hr, hr * 0.7)(c)
                c.fill()
            c.restore()
        else:
            c.fill()
        if outline:
            c.new_path()
            path(c)
            self.stroke_ink(line, alpha)

    def _crescent(self, path, fill, alpha):
        c = self.ctx
        ext = c.clip_extents()
        size = max(ext[2] - ext[0], ext[3] - ext[1])
        off = max(2.0, size * 0.09)
        c.set_source_rgba(*P.shade(fill), alpha)
        c.paint()
        c.save()
        c.translate(-off, -off * 0.8)
        c.new_path()
        path(c)
        c.set_source_rgba(*fill, alpha)
        c.fill()
        c.restore()

    def stroke_ink(self, line=LINE, alpha=1.0):
        self.ctx.set_source_rgba(*P.INK, alpha)
        self.ctx.set_line_width(line)
        self.ctx.stroke()

    def fill(self, path, colour, alpha=1.0):
        c = self.ctx
        c.new_path()
        path(c)
        c.set_source_rgba(*colour, alpha)
        c.fill()

    def line(self, points, colour=P.INK, width=LINE, alpha=1.0):
        c = self.ctx
        c.new_path()
        c.move_to(*points[0])
        for p in points[1:]:
            c.line_to(*p)
        c.set_source_rgba(*colour, alpha)
        c.set_line_width(width)
        c.stroke()

    def curve(self, p0, p1, p2, colour=P.INK, width=LINE, alpha=1.0):
        """Quadratic curve p0 -> p2 bent towards p1."""
        c = self.ctx
        c.new_path()
        c.move_to(*p0)
        c1 = (p0[0] + (p1[0] - p0[0]) * 2 / 3, p0[1] + (p1[1] - p0[1]) * 2 / 3)
        c2 = (p2[0] + (p1[0] - p2[0]) * 2 / 3, p2[1] + (p1[1] - p2[1]) * 2 / 3)
        c.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
        c.set_source_rgba(*colour, alpha)
        c.set_line_width(width)
        c.stroke()
