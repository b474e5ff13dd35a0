"""The intro's title picture ("intro.jpg", 540 x 960, JPEG): a sunny quiz stage with the O and
X halves, the golden bell and the logo. It fades in over a white screen.
"""
import math
import random

import icons
import mainmenu
from paint import (BLUE, CORAL, GRASS, INK, ORANGE, PINK, PURPLE, TEAL, WHITE, YELLOW, Sheet,
                   circle, fill_stroke, gradient, rgb, rounded_rect, shade, words)
from popup import cloud

SEED = 20260101


def sky(ctx):
    ctx.set_source(gradient(ctx, 0, 0, 0, 960, [(0, "#5EC8FF"), (0.55, "#BDEBFF"), (1, "#FFF4D6")]))
    ctx.paint()
    cx, cy = 270, 420
    for i in range(24):
        a = i * math.pi / 12
        ctx.new_path()
        ctx.move_to(cx, cy)
        ctx.arc(cx, cy, 900, a, a + math.pi / 24)
        ctx.close_path()
        ctx.set_source_rgba(1, 1, 1, 0.16)
        ctx.fill()


def confetti(ctx, rng):
    colours = [CORAL, YELLOW, TEAL, PURPLE, PINK, GRASS, ORANGE, BLUE]
    for _ in range(70):
        x, y = rng.uniform(10, 530), rng.uniform(10, 620)
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(rng.uniform(0, math.pi))
        rounded_rect(ctx, -6, -3, 12, 6, 2)
        ctx.restore()
        ctx.set_source_rgba(*rgb(rng.choice(colours)))
        ctx.fill()


def stage_floor(ctx):
    """The two answer halves: O on the left, X on the right."""
    top, bottom = 640, 960
    for side, colour in ((-1, BLUE), (1, CORAL)):
        ctx.new_path()
        if side < 0:
            ctx.move_to(60, top)
            ctx.line_to(270, top)
            ctx.line_to(270, bottom)
            ctx.line_to(-60, bottom)
        else:
            ctx.move_to(270, top)
            ctx.line_to(480, top)
            ctx.line_to(600, bottom)
            ctx.line_to(270, bottom)
        ctx.close_path()
        ctx.set_source_rgba(*shade(colour, 1.35))
        ctx.fill_preserve()
        ctx.set_source_rgba(*rgb(INK))
        ctx.set_line_width(5)
        ctx.stroke()
    for i in range(1, 6):
        y = top + (bottom - top) * (i / 6) ** 1.3
        ctx.move_to(0, y)
        ctx.line_to(540, y)
        ctx.set_source_rgba(1, 1, 1, 0.35)
        ctx.set_line_width(3)
        ctx.stroke()
    ctx.rectangle(0, top - 18, 540, 22)
    fill_stroke(ctx, YELLOW, 4)
    for i in range(14):
        circle(ctx, 20 + i * 38.5, top - 7, 5)
        ctx.set_source_rgba(*rgb(WHITE))
        ctx.fill()
    icons.ring(ctx, 150, 790, 62, WHITE)
    icons.cross(ctx, 392, 790, 130, fill=WHITE)


SKIN = "#FFD9B8"     # the contestants' skin, as on the character sheets
HAIR = ["#5A3A2A", "#2E2836", "#A9744F", "#F2C14E"]


def contestant(ctx, cx, base, size, colour, rng):
    """A little contestant drawn like the game's characters: a big round head with hair,
    a small body in its colour, arms up to cheer or down, on short legs."""
    r = size / 2
    ctx.save()
    ctx.translate(cx, base + 2)
    ctx.scale(1.0, 0.25)
    circle(ctx, 0, 0, r * 0.9)
    ctx.restore()
    ctx.set_source_rgba(0, 0, 0, 0.18)
    ctx.fill()
    line = max(2.5, size * 0.06)
    for side in (-1, 1):  # legs
        rounded_rect(ctx, cx + side * r * 0.32 - r * 0.16, base - r * 0.55, r * 0.32, r * 0.55, r * 0.12)
        fill_stroke(ctx, INK, 0)
    cheer = rng.random() < 0.5
    shoulder_y = base - r * 1.25
    for side in (-1, 1):  # arms, skin-coloured with an ink edge
        hand_y = base - r * (2.3 if cheer else 0.55)
        for width, tone in ((size * 0.2, INK), (size * 0.11, SKIN)):
            ctx.new_path()
            ctx.move_to(cx + side * r * 0.5, shoulder_y)
            ctx.line_to(cx + side * r * 1.0, hand_y)
            ctx.set_source_rgba(*rgb(tone))
            ctx.set_line_width(width)
            ctx.set_line_cap(1)
            ctx.stroke()
    rounded_rect(ctx, cx - r * 0.62, base - r * 1.5, r * 1.24, r * 1.0, r * 0.3)  # body
    fill_stroke(ctx, colour, line)
    head_y, head_r = base - r * 2.15, r * 0.78
    circle(ctx, cx, head_y, head_r)
    fill_stroke(ctx, SKIN, line)
    ctx.new_path()  # hair cap over the top of the head
    ctx.arc(cx, head_y, head_r, math.pi * 1.05, math.pi * 1.95)
    ctx.close_path()
    fill_stroke(ctx, HAIR[int(rng.random() * len(HAIR))], line)
    for side in (-1, 1):
        circle(ctx, cx + side * r * 0.3, head_y + r * 0.1, r * 0.1)
        ctx.set_source_rgba(*rgb(INK))
        ctx.fill()
        circle(ctx, cx + side * r * 0.5, head_y + r * 0.32, r * 0.12)
        ctx.set_source_rgba(*rgb(PINK, 0.7))
        ctx.fill()
    ctx.new_path()
    ctx.arc(cx, head_y + r * 0.28, r * 0.16, 0.15 * math.pi, 0.85 * math.pi)
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(max(2.0, size * 0.05))
    ctx.stroke()


CROWD = [  # (x, feet y, size, colour)
    (60, 730, 46, GRASS), (232, 714, 40, YELLOW), (40, 900, 60, ORANGE), (235, 930, 58, PURPLE),
    (300, 722, 42, TEAL), (480, 740, 48, PINK), (320, 905, 60, YELLOW), (505, 915, 56, GRASS),
]


def crowd(ctx, rng):
    for x, base, size, colour in sorted(CROWD, key=lambda c: c[1]):
        contestant(ctx, x, base, size, colour, rng)


def subtitle(ctx):
    rounded_rect(ctx, 110, 560, 320, 56, 28)
    fill_stroke(ctx, INK, 0)
    words(ctx, "OX 퀴즈 서바이벌", 270, 588, 30, fill=YELLOW, outline=None)


def intro():
    s = Sheet("intro.jpg", 540, 960)
    ctx = s.ctx
    rng = random.Random(SEED)
    sky(ctx)
    for cx, cy, sc in ((70, 120, 1.3), (470, 90, 1.1), (440, 520, 1.4), (90, 560, 1.2), (300, 40, 0.8)):
        cloud(ctx, cx, cy, sc)
    confetti(ctx, rng)
    mainmenu.logo(ctx, 20, 170, 1.25)
    subtitle(ctx)
    stage_floor(ctx)
    crowd(ctx, rng)
    s.rect(0, 0, 540, 960, "intro title picture, full screen", "CSceneIntro")
    return s


def build():
    return [intro()]


