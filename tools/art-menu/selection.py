"""Character selection: its atlas ("character.png": title, arrows, book button, badge, the five
action buttons by open state, lock, share-event banner, speech icons) and the card behind each
character ("cha_back.png").
"""
import math

import icons
from paint import (BLUE, CORAL, CREAM, GRASS, GREY, INK, ORANGE, PURPLE, SKY, TEAL, WHITE, YELLOW,
                   Sheet, button, circle, fill_stroke, gradient, rgb, rounded_rect, shade, shadow,
                   words)
from parts import new_badge, round_button, title_plate, word_button

# The card leaves room for what the code puts on it (positions from the card's bottom left):
# the level ribbon text rotated at (48,328), the figure standing at (212,106), the black name at
# (212,88), the speech icon at (366,54), lock or banner at (212,300), the badge at (380,342).
CARD_W, CARD_H = 424, 376


def action_buttons(ctx, s):
    specs = [  # (state, x, y, colour, words, icon)
        (0, 0, 88, GRASS, "선택됨", "check"),
        (1, 244, 88, BLUE, "선택하기", "play"),
        (2, 0, 196, GREY, "잠김", "lock"),
        (3, 244, 196, ORANGE, "공유하고 받기", "share"),
    ]
    uses = {0: "action button, state 0 selected", 1: "action button, state 1 owned (select it)",
            2: "action button, state 2 locked", 3: "action button, state 3 share event"}
    for state, x, y, colour, text, icon in specs:
        draw = {
            "check": lambda cx, cy: icons.check(ctx, cx, cy, 34),
            "play": lambda cx, cy: icons.play(ctx, cx, cy, 32),
            "lock": lambda cx, cy: icons.lock(ctx, cx, cy, 40, body=YELLOW),
            "share": lambda cx, cy: icons.share(ctx, cx, cy, 32),
        }[icon]
        word_button(ctx, x + 8, y + 6, 228, 94, colour, text, size=34, icon=draw, icon_w=36)
        s.rect(x, y, 244, 108, uses[state], "CSceneSkin")
    buy_button(ctx, 0, 304)
    s.rect(0, 304, 244, 108, "action button, state 4 buy (black price at 140,52)", "CSceneSkin")


def buy_button(ctx, x, y):
    """The price (black, size 46) is written at (140,52) from the bottom left: 56 px from the top."""
    button(ctx, x + 8, y + 6, 228, 96, YELLOW, r=30)
    icons.coin(ctx, x + 46, y + 50, 24, line=3)
    rounded_rect(ctx, x + 80, y + 28, 142, 54, 22)
    fill_stroke(ctx, CREAM, 3)


def share_banner(ctx, x, y):
    """Ribbon on a card whose character is the share-event reward."""
    for side in (-1, 1):
        tx = x + 4 if side < 0 else x + 196
        ctx.new_path()
        ctx.move_to(tx, y + 24)
        ctx.line_to(tx - side * 34, y + 24)
        ctx.line_to(tx - side * 34, y + 70)
        ctx.line_to(tx, y + 70)
        ctx.line_to(tx - side * 12, y + 47)
        ctx.close_path()
        fill_stroke(ctx, shade(CORAL, 0.72), 3)
    shadow(ctx, lambda: rounded_rect(ctx, x + 20, y + 8, 160, 56, 16), 4)
    rounded_rect(ctx, x + 20, y + 8, 160, 56, 16)
    fill_stroke(ctx, CORAL, 3)
    words(ctx, "공유 이벤트", x + 100, y + 36, 28, max_w=138)


def speech_icons(ctx):
    icons.speech(ctx, 56 + 40, 412 + 28, 70, 50, fill=WHITE)
    icons.speech(ctx, 136 + 40, 412 + 28, 70, 50, fill=shade(GREY, 1.2), mark="?", mark_colour=shade(GREY, 0.6))


def book_button(ctx, x, y):
    round_button(ctx, x + 44, y + 42, 38, PURPLE, lambda cx, cy: None)
    icons.book(ctx, x + 44, y + 34, 36)
    words(ctx, "도감", x + 44, y + 64, 17, line=2, drop=False)


def character_sheet():
    s = Sheet("character.png", 512, 468)
    ctx = s.ctx
    title_plate(ctx, 0, 0, "캐릭터 선택", TEAL)
    s.rect(0, 0, 204, 88, "character selection title", "CSceneSkin")
    book_button(ctx, 380, 0)
    s.rect(380, 0, 88, 88, "character book button", "CSceneSkin")
    new_badge(ctx, 468, 0)
    s.rect(468, 0, 44, 44, "new badge on the book button", "CSceneSkin")
    s.rect(468, 0, 44, 44, "new-character badge on a card", "CSceneSkin")
    for x, direction in ((204, -1), (292, 1)):
        round_button(ctx, x + 44, y_mid(0), 38, SKY,
                     lambda cx, cy, d=direction: icons.arrow(ctx, cx + d * 2, cy, 44, d))
    s.rect(204, 0, 88, 88, "previous-page arrow", "CSceneSkin")
    s.rect(292, 0, 88, 88, "next-page arrow", "CSceneSkin")
    action_buttons(ctx, s)
    icons.lock(ctx, 28, 412 + 29, 52)
    s.rect(0, 412, 56, 56, "lock mark on a locked card", "CSceneSkin")
    share_banner(ctx, 244, 304)
    s.rect(244, 304, 200, 80, "share-event banner on a card", "CSceneSkin")
    speech_icons(ctx)
    s.rect(56, 412, 80, 56, "speech icon, card not locked", "CSceneSkin")
    s.rect(136, 412, 80, 56, "speech icon, locked card (state 2)", "CSceneSkin")
    return s


def y_mid(y):
    return y + 42


def card():
    s = Sheet("cha_back.png", CARD_W, CARD_H)
    ctx = s.ctx
    x, y, w, h, r = 4, 4, CARD_W - 8, CARD_H - 12, 30
    shadow(ctx, lambda: rounded_rect(ctx, x, y, w, h, r), 6)
    rounded_rect(ctx, x, y, w, h, r)
    fill_stroke(ctx, CREAM, 4)
    stage(ctx, x + 14, y + 14, w - 28, 258, 22)
    corner_ribbon(ctx, x, y, w, h, r)
    name_plate(ctx)
    rounded_rect(ctx, x, y, w, h, r)
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(4)
    ctx.stroke()
    s.rect(0, 0, CARD_W, CARD_H, "character card, one per character", "CSceneSkin")
    return s


def stage(ctx, x, y, w, h, r):
    """Sky, rays and a round floor where the figure stands (its feet at 270 px from the top)."""
    ctx.save()
    rounded_rect(ctx, x, y, w, h, r)
    ctx.clip()
    ctx.set_source(gradient(ctx, 0, y, 0, y + h, [(0, "#BDEBFF"), (1, "#EAF8FF")]))
    ctx.paint()
    cx, cy = x + w / 2, y + 150
    for i in range(18):
        a = i * math.pi / 9
        ctx.new_path()
        ctx.move_to(cx, cy)
        ctx.arc(cx, cy, 400, a, a + math.pi / 18)
        ctx.close_path()
        ctx.set_source_rgba(1, 1, 1, 0.35)
        ctx.fill()
    ctx.save()
    ctx.translate(CARD_W / 2, 272)
    ctx.scale(1.0, 0.28)
    circle(ctx, 0, 0, 120)
    ctx.restore()
    fill_stroke(ctx, shade(GRASS, 1.0), 3)
    ctx.save()
    ctx.translate(CARD_W / 2, 270)
    ctx.scale(1.0, 0.22)
    circle(ctx, 0, 0, 70)
    ctx.restore()
    ctx.set_source_rgba(0, 0, 0, 0.14)
    ctx.fill()
    ctx.restore()
    rounded_rect(ctx, x, y, w, h, r)
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(3)
    ctx.stroke()


def corner_ribbon(ctx, x, y, w, h, r):
    """Diagonal band across the top-left corner for the white "레벨 %d" text at (48,48) from the top."""
    ctx.save()
    rounded_rect(ctx, x, y, w, h, r)
    ctx.clip()
    ctx.new_path()
    ctx.move_to(0, 70)
    ctx.line_to(70, 0)
    ctx.line_to(124, 0)
    ctx.line_to(0, 124)
    ctx.close_path()
    fill_stroke(ctx, CORAL, 3.5)
    ctx.new_path()
    ctx.move_to(0, 78)
    ctx.line_to(78, 0)
    ctx.move_to(0, 116)
    ctx.line_to(116, 0)
    ctx.set_source_rgba(1, 1, 1, 0.5)
    ctx.set_line_width(2)
    ctx.set_dash([6, 5])
    ctx.stroke()
    ctx.set_dash([])
    ctx.restore()


def name_plate(ctx):
    """White plate for the black name at (212,88) from the bottom left (288 px from the top)."""
    rounded_rect(ctx, 112, 271, 200, 36, 18)
    fill_stroke(ctx, WHITE, 3)


def build():
    return [character_sheet(), card()]


