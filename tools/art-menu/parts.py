"""Pieces that several menu sheets repeat: the scene title plate, the round icon button,
the "뒤로" back pill and the word button. Keeping them here makes every screen match.
"""
import icons
from paint import (CORAL, INK, ORANGE, SKY, button, circle, fill_stroke, highlight, lettering, rgb,
                   rounded_rect, shade, shadow, words)


def title_plate(ctx, x, y, text, colour=ORANGE, w=204, h=84):
    """Scene title: a ribbon plate with folded tails, white words; fits inside (x, y, w, h)."""
    tail_w, top, bottom = 26, y + 10, y + h - 8
    for side in (-1, 1):
        tx = x + 3 if side < 0 else x + w - 3 - tail_w - 6
        ctx.new_path()
        if side < 0:
            ctx.move_to(tx, top + 14)
            ctx.line_to(tx + tail_w + 6, top + 14)
            ctx.line_to(tx + tail_w + 6, bottom)
            ctx.line_to(tx, bottom)
            ctx.line_to(tx + 10, (top + 14 + bottom) / 2)
        else:
            ctx.move_to(tx + tail_w + 6, top + 14)
            ctx.line_to(tx, top + 14)
            ctx.line_to(tx, bottom)
            ctx.line_to(tx + tail_w + 6, bottom)
            ctx.line_to(tx + tail_w - 4, (top + 14 + bottom) / 2)
        ctx.close_path()
        fill_stroke(ctx, shade(colour, 0.75), 3)
    bx, bw = x + 18, w - 36
    shadow(ctx, lambda: rounded_rect(ctx, bx, y + 4, bw, h - 18, 16), 4)
    rounded_rect(ctx, bx, y + 4, bw, h - 18, 16)
    ctx.set_source_rgba(*rgb(colour))
    ctx.fill()
    highlight(ctx, bx, y + 4, bw, h - 18, 16)
    rounded_rect(ctx, bx, y + 4, bw, h - 18, 16)
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(3)
    ctx.stroke()
    words(ctx, text, x + w / 2, y + 4 + (h - 18) / 2, 34, max_w=bw - 24)


def round_button(ctx, cx, cy, r, colour, draw_icon):
    shadow(ctx, lambda: circle(ctx, cx, cy, r), 4)
    circle(ctx, cx, cy, r)
    ctx.set_source_rgba(*shade(colour, 0.78))
    ctx.fill()
    circle(ctx, cx, cy - r * 0.08, r * 0.94)
    ctx.set_source_rgba(*rgb(colour))
    ctx.fill()
    circle(ctx, cx - r * 0.38, cy - r * 0.45, r * 0.18)
    ctx.set_source_rgba(1, 1, 1, 0.5)
    ctx.fill()
    circle(ctx, cx, cy, r)
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(3)
    ctx.stroke()
    draw_icon(cx, cy - r * 0.06)


def back_round(ctx, x, y, size=88):
    """The round back button at the top left of the shop and the book."""
    c = size / 2
    round_button(ctx, x + c, y + c - 2, c - 6, CORAL,
                 lambda cx, cy: icons.arrow(ctx, cx - 2, cy, size * 0.5, -1))


def back_pill(ctx, x, y, w=184, h=56):
    """The "뒤로" button at the bottom of records, character selection and options."""
    button(ctx, x + 4, y + 3, w - 8, h - 10, SKY, r=(h - 10) / 2)
    icons.arrow(ctx, x + 36, y + 3 + (h - 14) / 2, 28, -1)
    words(ctx, "뒤로", x + w / 2 + 14, y + 3 + (h - 14) / 2, 28)


def word_button(ctx, x, y, w, h, colour, text, size=30, icon=None, icon_w=0):
    """A coloured button with white words, optionally led by an icon drawn at its left."""
    button(ctx, x, y, w, h, colour)
    face_cy = y + (h - max(4, h * 0.1)) / 2
    if icon:
        total = icon_w + 8 + min(w - icon_w - 40, words_width(text, size))
        left = x + (w - total) / 2
        icon(left + icon_w / 2, face_cy)
        words(ctx, text, left + icon_w + 8 + (total - icon_w - 8) / 2, face_cy, size,
              max_w=w - icon_w - 40)
    else:
        words(ctx, text, x + w / 2, face_cy, size, max_w=w - 28)


def words_width(text, size):
    return lettering().advance(text, size)


def new_badge(ctx, x, y, size=44):
    icons.badge_new(ctx, x + size / 2, y + size / 2 - 1, size / 2 - 3)
