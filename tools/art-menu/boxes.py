"""Top-bar boxes ("common.png"), the toast banner ("toast.png") and the music credit
("bgm_license.png").

The code writes the level and coin counts on the boxes, so the spots of those labels stay
plain cream; the plus mark sits over the right end of a coin box.
"""
import icons
from paint import (CREAM, GRASS, INK, ORANGE, WHITE, YELLOW, Sheet, circle, fill_stroke, panel, rgb,
                   rounded_rect, shade, star_path, words)


def level_box(ctx, x, y):
    panel(ctx, x + 20, y + 8, 136, 40, 20, CREAM, line=3, drop=3)
    cx, cy = x + 30, y + 27
    star_path(ctx, cx, cy + 2, 27, 15)
    ctx.set_source_rgba(0, 0, 0, 0.18)
    ctx.fill()
    star_path(ctx, cx, cy, 27, 15)
    fill_stroke(ctx, ORANGE, 3)
    words(ctx, "LV", cx, cy + 2, 17, line=2, drop=False)


def coin_box(ctx, x, y, w):
    panel(ctx, x + 22, y + 8, w - 26, 40, 20, CREAM, line=3, drop=3)
    icons.coin(ctx, x + 28, y + 26, 21, line=3)


def plus_mark(ctx, x, y):
    cx, cy, r = x + 28, y + 27, 23
    circle(ctx, cx, cy + 3, r)
    ctx.set_source_rgba(0, 0, 0, 0.18)
    ctx.fill()
    circle(ctx, cx, cy, r)
    fill_stroke(ctx, GRASS, 3)
    circle(ctx, cx - 8, cy - 9, 5)
    ctx.set_source_rgba(1, 1, 1, 0.6)
    ctx.fill()
    for width, colour in ((13, INK), (7, WHITE)):
        ctx.new_path()
        ctx.move_to(cx - 11, cy)
        ctx.line_to(cx + 11, cy)
        ctx.move_to(cx, cy - 11)
        ctx.line_to(cx, cy + 11)
        ctx.set_source_rgba(*rgb(colour))
        ctx.set_line_width(width)
        ctx.stroke()


def common():
    s = Sheet("common.png", 240, 168)
    level_box(s.ctx, 0, 0)
    coin_box(s.ctx, 0, 56, 184)
    coin_box(s.ctx, 0, 112, 164)
    plus_mark(s.ctx, 184, 56)
    s.rect(0, 56, 184, 56, "coin box, wide (count label at 98,28)", "AppManager builders; CLayerResultFail; CLayerShop")
    s.rect(0, 112, 164, 56, "coin box, narrow (count label at 98,28)", "AppManager builders; CLayerResultWin")
    s.rect(0, 0, 160, 56, "level box (level label at 114,28)",
           "AppManager builders; CNodePlay; CLayerResultWin; CLayerResultFail; CSceneMain; CSceneSkin")
    s.rect(184, 56, 56, 56, "plus mark on a coin box (opens the coin shop in menus)", "AppManager builders; CSceneMain; CSceneSkin")
    return s


def toast():
    s = Sheet("toast.png", 540, 60)
    ctx = s.ctx
    rounded_rect(ctx, 6, 5, 528, 50, 25)
    ctx.set_source_rgba(*rgb(INK, 0.88))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(YELLOW))
    ctx.set_line_width(3)
    ctx.stroke()
    rounded_rect(ctx, 12, 10, 516, 40, 20)
    ctx.set_source_rgba(1, 1, 1, 0.10)
    ctx.set_line_width(2)
    ctx.stroke()
    s.rect(0, 0, 540, 60, "toast banner (white text on it)",
           "AppManager builders; CLayerResultWin; CLayerResultFail; CLayerShop; CSceneMain; CSceneSkin")
    return s


def bgm_license():
    s = Sheet("bgm_license.png", 424, 48)
    ctx = s.ctx
    rounded_rect(ctx, 3, 3, 418, 42, 21)
    fill_stroke(ctx, shade(CREAM, 1.0), 2.5)
    icons.music_note(ctx, 28, 24, 26, fill=ORANGE)
    words(ctx, "배경음악: 보르밀 토브렐 자체 제작 음악", 222, 24, 19, fill=INK, outline=None, max_w=356)
    s.rect(0, 0, 424, 48, "background music credit", "CSceneOption")
    return s


def build():
    return [common(), toast(), bgm_license()]
