"""Small pictograms used on menu buttons and boxes: coin, lock, arrows, gear, check, play,
share, book, crown, chart, house, bell, speech bubble, music note, close cross, badge.

Each draws centred on (cx, cy) scaled to about `size` pixels, ink outlines included.
"""
import math

from paint import (BLUE, CORAL, CREAM, GREY, INK, ORANGE, PURPLE, WHITE, YELLOW, circle,
                   fill_stroke, rgb, rounded_rect, shade, shadow, star_path, words)


def coin(ctx, cx, cy, r, line=None):
    line = line or max(2.0, r * 0.14)
    circle(ctx, cx, cy + r * 0.12, r)
    fill_stroke(ctx, shade(ORANGE, 0.95), line)
    circle(ctx, cx, cy, r)
    fill_stroke(ctx, YELLOW, line)
    circle(ctx, cx, cy, r * 0.66)
    ctx.set_source_rgba(*shade(ORANGE, 1.25))
    ctx.set_line_width(line * 0.8)
    ctx.stroke()
    star_path(ctx, cx, cy + r * 0.04, r * 0.5, r * 0.22)
    ctx.set_source_rgba(*shade(ORANGE, 0.95))
    ctx.fill_preserve()
    ctx.set_source_rgba(*shade(ORANGE, 0.7))
    ctx.set_line_width(max(1.0, line * 0.45))
    ctx.stroke()
    ctx.save()
    ctx.arc(cx, cy, r * 0.8, math.pi * 1.1, math.pi * 1.45)
    ctx.set_source_rgba(1, 1, 1, 0.8)
    ctx.set_line_width(line)
    ctx.stroke()
    ctx.restore()


def coin_stack(ctx, cx, cy, r, count):
    """Coins piled up; more coins for bigger amounts."""
    for i in range(count):
        ox = (i % 3 - 1) * r * 0.9 if count > 3 else (i - (count - 1) / 2) * r * 0.9
        oy = -(i // 3) * r * 0.6 if count > 3 else 0
        coin(ctx, cx + ox, cy + oy, r)


def lock(ctx, cx, cy, size, body=YELLOW):
    line = max(2.5, size * 0.07)
    w, h = size * 0.72, size * 0.52
    ctx.new_path()
    ctx.arc(cx, cy - h * 0.25, w * 0.32, math.pi, 0)
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(line * 3.2)
    ctx.stroke()
    ctx.arc(cx, cy - h * 0.25, w * 0.32, math.pi, 0)
    ctx.set_source_rgba(*rgb(GREY))
    ctx.set_line_width(line * 1.4)
    ctx.stroke()
    rounded_rect(ctx, cx - w / 2, cy - h * 0.2, w, h, size * 0.1)
    fill_stroke(ctx, body, line)
    circle(ctx, cx, cy + h * 0.1, size * 0.07)
    ctx.set_source_rgba(*rgb(INK))
    ctx.fill()
    ctx.rectangle(cx - size * 0.03, cy + h * 0.1, size * 0.06, h * 0.3)
    ctx.fill()


def arrow(ctx, cx, cy, size, direction=-1, fill=WHITE):
    """A fat chevron arrow; direction -1 points left, +1 right."""
    s = size / 2
    pts = [(-0.55, 0), (0.1, -0.75), (0.1, -0.32), (0.6, -0.32), (0.6, 0.32), (0.1, 0.32), (0.1, 0.75)]
    ctx.new_path()
    for i, (x, y) in enumerate(pts):
        (ctx.move_to if i == 0 else ctx.line_to)(cx - direction * x * s, cy + y * s)
    ctx.close_path()
    fill_stroke(ctx, fill, max(2.5, size * 0.08))


def chevron(ctx, cx, cy, size, colour=INK):
    ctx.new_path()
    ctx.move_to(cx - size * 0.2, cy - size * 0.4)
    ctx.line_to(cx + size * 0.2, cy)
    ctx.line_to(cx - size * 0.2, cy + size * 0.4)
    ctx.set_source_rgba(*rgb(colour))
    ctx.set_line_width(size * 0.18)
    ctx.stroke()


def gear(ctx, cx, cy, size, fill=WHITE):
    teeth, r_out, r_in = 8, size * 0.5, size * 0.38
    ctx.new_path()
    for i in range(teeth * 4):
        a = i * 2 * math.pi / (teeth * 4)
        r = r_out if (i % 4) in (1, 2) else r_in
        (ctx.move_to if i == 0 else ctx.line_to)(cx + r * math.cos(a), cy + r * math.sin(a))
    ctx.close_path()
    fill_stroke(ctx, fill, max(2.5, size * 0.07))
    circle(ctx, cx, cy, size * 0.15)
    fill_stroke(ctx, shade(PURPLE, 0.9), max(2.5, size * 0.07))


def check(ctx, cx, cy, size, fill=WHITE):
    def path():
        ctx.new_path()
        ctx.move_to(cx - size * 0.4, cy)
        ctx.line_to(cx - size * 0.1, cy + size * 0.3)
        ctx.line_to(cx + size * 0.42, cy - size * 0.32)
    path()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(size * 0.34)
    ctx.stroke()
    path()
    ctx.set_source_rgba(*rgb(fill))
    ctx.set_line_width(size * 0.18)
    ctx.stroke()


def play(ctx, cx, cy, size, fill=WHITE):
    ctx.new_path()
    ctx.move_to(cx - size * 0.32, cy - size * 0.42)
    ctx.line_to(cx + size * 0.42, cy)
    ctx.line_to(cx - size * 0.32, cy + size * 0.42)
    ctx.close_path()
    fill_stroke(ctx, fill, max(2.5, size * 0.08))


def video(ctx, cx, cy, size):
    """A small television with a play triangle."""
    w, h = size, size * 0.74
    rounded_rect(ctx, cx - w / 2, cy - h / 2, w, h, size * 0.14)
    fill_stroke(ctx, BLUE, max(2.5, size * 0.06))
    rounded_rect(ctx, cx - w * 0.38, cy - h * 0.34, w * 0.76, h * 0.68, size * 0.08)
    ctx.set_source_rgba(*shade(BLUE, 1.5))
    ctx.fill()
    play(ctx, cx + size * 0.03, cy, size * 0.4, fill=CORAL)


def share(ctx, cx, cy, size, fill=WHITE):
    pts = [(cx + size * 0.3, cy - size * 0.32), (cx - size * 0.3, cy), (cx + size * 0.3, cy + size * 0.32)]
    ctx.new_path()
    ctx.move_to(*pts[0])
    ctx.line_to(*pts[1])
    ctx.line_to(*pts[2])
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(size * 0.22)
    ctx.stroke()
    ctx.move_to(*pts[0])
    ctx.line_to(*pts[1])
    ctx.line_to(*pts[2])
    ctx.set_source_rgba(*rgb(fill))
    ctx.set_line_width(size * 0.1)
    ctx.stroke()
    for p in pts:
        circle(ctx, p[0], p[1], size * 0.17)
        fill_stroke(ctx, fill, max(2.0, size * 0.06))


def book(ctx, cx, cy, size, cover=PURPLE):
    w, h = size * 0.8, size
    line = max(2.5, size * 0.06)
    rounded_rect(ctx, cx - w / 2 + size * 0.06, cy - h / 2, w, h, size * 0.08)
    fill_stroke(ctx, WHITE, line)
    rounded_rect(ctx, cx - w / 2, cy - h / 2 - size * 0.03, w * 0.94, h * 0.94, size * 0.08)
    fill_stroke(ctx, cover, line)
    ctx.rectangle(cx - w / 2 + size * 0.1, cy - h / 2, size * 0.06, h * 0.88)
    ctx.set_source_rgba(*shade(cover, 0.75))
    ctx.fill()
    star_path(ctx, cx + size * 0.04, cy - size * 0.08, size * 0.2, size * 0.09)
    fill_stroke(ctx, YELLOW, line * 0.7)


def crown(ctx, cx, cy, size):
    s = size / 2
    pts = [(-0.8, 0.5), (-0.9, -0.45), (-0.4, 0.0), (0, -0.65), (0.4, 0.0), (0.9, -0.45), (0.8, 0.5)]
    ctx.new_path()
    for i, (x, y) in enumerate(pts):
        (ctx.move_to if i == 0 else ctx.line_to)(cx + x * s, cy + y * s)
    ctx.close_path()
    fill_stroke(ctx, YELLOW, max(2.5, size * 0.07))
    for x in (-0.9, 0, 0.9):
        circle(ctx, cx + x * s, cy + (-0.45 if x else -0.65) * s - 3, size * 0.08)
        fill_stroke(ctx, CORAL, 2)


def chart(ctx, cx, cy, size):
    """Three bars, a record book look."""
    line = max(2.5, size * 0.06)
    bars = [(0.35, YELLOW), (0.65, CORAL), (0.95, BLUE)]
    bw = size * 0.24
    for i, (h, c) in enumerate(bars):
        x = cx - size * 0.42 + i * size * 0.3
        rounded_rect(ctx, x, cy + size * 0.45 - h * size * 0.9, bw, h * size * 0.9, bw * 0.25)
        fill_stroke(ctx, c, line)


def house(ctx, cx, cy, size, fill=WHITE):
    s = size / 2
    pts = [(-0.8, -0.05), (0, -0.8), (0.8, -0.05), (0.6, -0.05), (0.6, 0.75), (-0.6, 0.75), (-0.6, -0.05)]
    ctx.new_path()
    for i, (x, y) in enumerate(pts):
        (ctx.move_to if i == 0 else ctx.line_to)(cx + x * s, cy + y * s)
    ctx.close_path()
    fill_stroke(ctx, fill, max(2.5, size * 0.08))
    rounded_rect(ctx, cx - s * 0.2, cy + s * 0.25, s * 0.4, s * 0.5, 2)
    fill_stroke(ctx, ORANGE, 2)


def power(ctx, cx, cy, size, fill=WHITE):
    for width, colour in ((size * 0.3, INK), (size * 0.15, fill)):
        ctx.new_path()
        ctx.arc(cx, cy + size * 0.04, size * 0.36, -math.pi * 0.3, math.pi * 1.3)
        ctx.set_source_rgba(*rgb(colour))
        ctx.set_line_width(width)
        ctx.stroke()
        ctx.move_to(cx, cy - size * 0.46)
        ctx.line_to(cx, cy - size * 0.02)
        ctx.stroke()


def bell(ctx, cx, cy, size, body=YELLOW):
    """The golden bell of the last survivor."""
    s = size / 2
    line = max(3.0, size * 0.06)
    circle(ctx, cx, cy - s * 0.86, s * 0.14)
    fill_stroke(ctx, body, line)
    ctx.new_path()
    ctx.move_to(cx - s * 0.85, cy + s * 0.55)
    ctx.curve_to(cx - s * 0.6, cy + s * 0.3, cx - s * 0.75, cy - s * 0.75, cx, cy - s * 0.75)
    ctx.curve_to(cx + s * 0.75, cy - s * 0.75, cx + s * 0.6, cy + s * 0.3, cx + s * 0.85, cy + s * 0.55)
    ctx.close_path()
    fill_stroke(ctx, body, line)
    circle(ctx, cx, cy + s * 0.68, s * 0.2)
    fill_stroke(ctx, shade(ORANGE, 0.9), line)
    rounded_rect(ctx, cx - s * 0.95, cy + s * 0.45, s * 1.9, s * 0.22, s * 0.1)
    fill_stroke(ctx, shade(ORANGE, 1.0), line)
    ctx.new_path()
    ctx.move_to(cx - s * 0.38, cy + s * 0.1)
    ctx.curve_to(cx - s * 0.38, cy - s * 0.3, cx - s * 0.25, cy - s * 0.5, cx - s * 0.05, cy - s * 0.55)
    ctx.set_source_rgba(1, 1, 1, 0.85)
    ctx.set_line_width(line * 1.2)
    ctx.stroke()


def speech(ctx, cx, cy, w, h, fill=WHITE, mark="...", mark_colour=INK):
    line = max(2.5, h * 0.06)

    def path():
        rounded_rect(ctx, cx - w / 2, cy - h / 2, w, h * 0.78, h * 0.3)
        ctx.move_to(cx - w * 0.22, cy + h * 0.22)
        ctx.line_to(cx - w * 0.3, cy + h / 2)
        ctx.line_to(cx - w * 0.02, cy + h * 0.24)
        ctx.close_path()
    shadow(ctx, path, 3)
    path()
    ctx.set_source_rgba(*rgb(fill))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(line)
    ctx.stroke()
    rounded_rect(ctx, cx - w / 2 + line, cy - h / 2 + line, w - 2 * line, h * 0.78 - 2 * line, h * 0.28)
    ctx.set_source_rgba(*rgb(fill))
    ctx.fill()
    if mark == "...":
        for i in (-1, 0, 1):
            circle(ctx, cx + i * w * 0.18, cy - h * 0.11, h * 0.08)
            ctx.set_source_rgba(*rgb(mark_colour))
            ctx.fill()
    else:
        words(ctx, mark, cx, cy - h * 0.11, h * 0.5, fill=mark_colour, outline=None)


def music_note(ctx, cx, cy, size, fill=INK):
    ctx.set_source_rgba(*rgb(fill))
    circle(ctx, cx - size * 0.2, cy + size * 0.3, size * 0.17)
    ctx.fill()
    ctx.rectangle(cx - size * 0.06, cy - size * 0.45, size * 0.1, size * 0.75)
    ctx.fill()
    ctx.move_to(cx - size * 0.06, cy - size * 0.45)
    ctx.curve_to(cx + size * 0.2, cy - size * 0.35, cx + size * 0.35, cy - size * 0.2, cx + size * 0.25, cy)
    ctx.set_line_width(size * 0.1)
    ctx.stroke()


def speaker(ctx, cx, cy, size, fill=WHITE):
    s = size / 2
    pts = [(-0.7, -0.25), (-0.3, -0.25), (0.15, -0.65), (0.15, 0.65), (-0.3, 0.25), (-0.7, 0.25)]
    ctx.new_path()
    for i, (x, y) in enumerate(pts):
        (ctx.move_to if i == 0 else ctx.line_to)(cx + x * s, cy + y * s)
    ctx.close_path()
    fill_stroke(ctx, fill, max(2.5, size * 0.07))
    for r in (0.45, 0.75):
        ctx.new_path()
        ctx.arc(cx + 0.15 * s, cy, r * s, -math.pi / 4, math.pi / 4)
        ctx.set_source_rgba(*rgb(INK))
        ctx.set_line_width(size * 0.09)
        ctx.stroke()


def shield(ctx, cx, cy, size, fill=WHITE):
    s = size / 2
    ctx.new_path()
    ctx.move_to(cx, cy - s * 0.85)
    ctx.curve_to(cx + s * 0.4, cy - s * 0.6, cx + s * 0.7, cy - s * 0.6, cx + s * 0.75, cy - s * 0.6)
    ctx.curve_to(cx + s * 0.75, cy + s * 0.2, cx + s * 0.4, cy + s * 0.65, cx, cy + s * 0.85)
    ctx.curve_to(cx - s * 0.4, cy + s * 0.65, cx - s * 0.75, cy + s * 0.2, cx - s * 0.75, cy - s * 0.6)
    ctx.curve_to(cx - s * 0.7, cy - s * 0.6, cx - s * 0.4, cy - s * 0.6, cx, cy - s * 0.85)
    ctx.close_path()
    fill_stroke(ctx, fill, max(2.5, size * 0.07))
    check(ctx, cx, cy, size * 0.5, fill=shade(BLUE, 1.0))


def cross(ctx, cx, cy, size, fill=WHITE):
    s = size / 2
    for width, colour in ((size * 0.36, INK), (size * 0.2, fill)):
        ctx.new_path()
        ctx.move_to(cx - s * 0.6, cy - s * 0.6)
        ctx.line_to(cx + s * 0.6, cy + s * 0.6)
        ctx.move_to(cx + s * 0.6, cy - s * 0.6)
        ctx.line_to(cx - s * 0.6, cy + s * 0.6)
        ctx.set_source_rgba(*rgb(colour))
        ctx.set_line_width(width)
        ctx.stroke()


def ring(ctx, cx, cy, r, colour):
    """The O of an OX quiz."""
    for width, c in ((r * 0.5, INK), (r * 0.32, colour)):
        circle(ctx, cx, cy, r)
        ctx.set_source_rgba(*rgb(c))
        ctx.set_line_width(width)
        ctx.stroke()


def badge_new(ctx, cx, cy, r):
    """The red 'N' badge that marks news."""
    shadow(ctx, lambda: circle(ctx, cx, cy, r), 2)
    circle(ctx, cx, cy, r)
    fill_stroke(ctx, CORAL, max(2.5, r * 0.14))
    circle(ctx, cx - r * 0.3, cy - r * 0.35, r * 0.2)
    ctx.set_source_rgba(1, 1, 1, 0.6)
    ctx.fill()
    words(ctx, "N", cx, cy + 1, r * 1.15, fill=WHITE, line=2.2, drop=False)


def sparkle(ctx, cx, cy, r, colour=WHITE, alpha=1.0):
    """A four-pointed twinkle."""
    ctx.new_path()
    for i in range(8):
        rr = r if i % 2 == 0 else r * 0.22
        a = -math.pi / 2 + i * math.pi / 4
        (ctx.move_to if i == 0 else ctx.line_to)(cx + rr * math.cos(a), cy + rr * math.sin(a))
    ctx.close_path()
    ctx.set_source_rgba(*rgb(colour, alpha))
    ctx.fill()


def cream_plate(ctx, x, y, w, h, r, line=3.0):
    rounded_rect(ctx, x, y, w, h, r)
    fill_stroke(ctx, CREAM, line)
