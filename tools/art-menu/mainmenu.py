"""The main menu atlas ("main.png"): title logo with its blinking sparkle, the start button,
the options button, the ranking / character / records buttons and the news badge.

The logo is also drawn, larger, on the intro picture, so its painter takes a position and scale.
The blinking part is placed by the code at (198,194) from the logo's bottom left, i.e. 54 px
from its top, right over the golden bell.
"""
import math

import icons
from paint import (BLUE, CORAL, GRASS, INK, ORANGE, PURPLE, TEAL, WHITE, YELLOW, Sheet, circle,
                   fill_stroke, lettering, rgb, words)
from parts import new_badge, word_button

BELL_AT = (198, 54)


def logo(ctx, ox=0.0, oy=0.0, scale=1.0):
    """The 400 x 248 logo drawn with its top left at (ox, oy)."""
    ctx.save()
    ctx.translate(ox, oy)
    ctx.scale(scale, scale)
    burst(ctx, 200, 138)
    icons.bell(ctx, BELL_AT[0], BELL_AT[1] + 4, 76)
    name_line(ctx, "보르밀", 200, 126, 66, [CORAL, ORANGE, YELLOW])
    name_line(ctx, "토브렐", 200, 200, 66, [BLUE, TEAL, GRASS])
    icons.ring(ctx, 44, 164, 24, BLUE)
    icons.cross(ctx, 356, 164, 52, fill=CORAL)
    ctx.restore()


def burst(ctx, cx, cy):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(1.0, 0.62)
    circle(ctx, 0, 0, 172)
    ctx.restore()
    # fully opaque: in the main menu the crowd stands behind the logo and must not show through
    ctx.set_source_rgba(*rgb(YELLOW))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(4)
    ctx.stroke()
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(1.0, 0.62)
    for i in range(16):
        a = i * math.pi / 8
        ctx.new_path()
        ctx.move_to(0, 0)
        ctx.arc(0, 0, 170, a, a + math.pi / 16)
        ctx.close_path()
        ctx.set_source_rgba(1, 1, 1, 0.28)
        ctx.fill()
    ctx.restore()


def name_line(ctx, text, cx, cy, size, colours):
    """Chunky syllables, each in its own colour, with a thick ink outline and a drop."""
    font = lettering()
    widths = [font.advance(ch, size) for ch in text]
    x = cx - (sum(widths) + 4 * (len(text) - 1)) / 2
    for ch, w, colour in zip(text, widths, colours):
        wobble = -3 if colour in (colours[1],) else 3
        words(ctx, ch, x + w / 2, cy + wobble, size, fill=colour, line=5.5)
        x += w + 4


def blink(ctx, x, y):
    """Twinkles and a soft glow around the bell; fades out and in over the logo."""
    cx, cy = x + 36, y + 36
    for r, a in ((34, 0.18), (26, 0.22), (18, 0.25)):
        circle(ctx, cx, cy, r)
        ctx.set_source_rgba(1, 1, 0.85, a)
        ctx.fill()
    for sx, sy, r in ((-20, -18, 14), (22, -12, 10), (16, 22, 8), (-24, 16, 7)):
        icons.sparkle(ctx, cx + sx, cy + sy, r + 2, ORANGE)
        icons.sparkle(ctx, cx + sx, cy + sy, r, WHITE)


def start_button(ctx, x, y):
    word_button(ctx, x + 8, y + 6, 278, 116, CORAL, "게임 시작", size=50,
                icon=lambda cx, cy: icons.play(ctx, cx, cy, 48), icon_w=44)


def options_button(ctx, x, y):
    cx, cy, r = x + 32, y + 30, 27
    circle(ctx, cx, cy + 4, r)
    ctx.set_source_rgba(0, 0, 0, 0.18)
    ctx.fill()
    circle(ctx, cx, cy, r)
    fill_stroke(ctx, PURPLE, 3)
    icons.gear(ctx, cx, cy, 36)


def small_buttons(ctx, y):
    word_button(ctx, 4, y + 4, 128, 54, PURPLE, "랭킹", size=26,
                icon=lambda cx, cy: icons.crown(ctx, cx, cy, 28), icon_w=28)
    word_button(ctx, 140, y + 4, 148, 54, TEAL, "캐릭터", size=26,
                icon=lambda cx, cy: character_face(ctx, cx, cy, 28), icon_w=28)
    word_button(ctx, 296, y + 4, 128, 54, BLUE, "기록", size=26,
                icon=lambda cx, cy: icons.chart(ctx, cx, cy, 28), icon_w=28)


def character_face(ctx, cx, cy, size):
    r = size / 2
    circle(ctx, cx, cy, r)
    fill_stroke(ctx, YELLOW, 2.5)
    for dx in (-0.35, 0.35):
        circle(ctx, cx + dx * r, cy - 0.1 * r, r * 0.12)
        ctx.set_source_rgba(*rgb(INK))
        ctx.fill()
    ctx.new_path()
    ctx.arc(cx, cy + 0.1 * r, r * 0.45, 0.2 * math.pi, 0.8 * math.pi)
    ctx.set_line_width(2.2)
    ctx.stroke()


def main_sheet():
    s = Sheet("main.png", 472, 444)
    ctx = s.ctx
    logo(ctx)
    s.rect(0, 0, 400, 248, "title logo", "CSceneMain")
    blink(ctx, 400, 0)
    s.rect(400, 0, 72, 72, "blinking part of the logo, at 198,194 in it", "CSceneMain")
    small_buttons(ctx, 380)
    s.rect(0, 380, 136, 64, "leader-board (ranking) button", "CSceneMain")
    s.rect(136, 380, 156, 64, "character-selection button", "CSceneMain")
    s.rect(292, 380, 136, 64, "records button", "CSceneMain")
    new_badge(ctx, 428, 380)
    s.rect(428, 380, 44, 44, "news badge on the three lower buttons", "CSceneMain")
    options_button(ctx, 294, 248)
    s.rect(294, 248, 64, 64, "options button", "CSceneMain")
    start_button(ctx, 0, 248)
    s.rect(0, 248, 294, 132, "start button, pulsing", "CSceneMain")
    return s


def build():
    return [main_sheet()]


