"""The popup menu's pictures: the dialog box ("m_pop_back.png"), its five title bands
("pop_title.png"), its six word buttons ("pop_btn.png") and the extras of "pop.png" (close
button, four new-place pictures, the review stars and the coin-shop button).
"""
import math

import icons
from paint import (BLUE, CORAL, CREAM, GRASS, GREY, INK, ORANGE, PINK, PURPLE, TEAL, WHITE, YELLOW,
                   Sheet, button, circle, fill_stroke, gradient, highlight, rgb, rounded_rect,
                   shade, shadow, star_path, words)
from parts import round_button

BOX_RADIUS = 40
# Button words, chosen for every kind that shows them:
#   0 "확인"      the single button of kinds 1, 2, 3, 4, 6 (goes to the store page), 7, 9, 11
#   1 "좋아요!"   kind 5, "마음에 드시나요?" -> the review follow-up
#   2 "글쎄요"    kind 5, the other answer -> the feedback thanks
#   3 "공유하기"  kind 8, share the game for the event character
#   4 "메인으로"  kinds 0 and 12, which look alike: in the main menu's quit question it keeps the
#                 player in the main menu, in the pause popup it leaves the game for the main menu
#   5 "종료"      kinds 0 and 12: ends the application, or ends the game in progress
BUTTONS = [  # (word, colour, icon)
    ("확인", BLUE, None),
    ("좋아요!", GRASS, None),
    ("글쎄요", GREY, None),
    ("공유하기", ORANGE, "share"),
    ("메인으로", TEAL, "house"),
    ("종료", CORAL, "power"),
]
BUTTON_USES = [
    "popup button 0, single: kinds 1,2,3,4,6,7,9,11",
    "popup button 1, first of two: kind 5 (likes the game)",
    "popup button 2, second of two: kind 5 (does not)",
    "popup button 3, single: kind 8 (share the game)",
    "popup button 4, first of two: kinds 0 and 12",
    "popup button 5, second of two: kinds 0 and 12",
]
BANDS = [  # (colour, use)
    (BLUE, "popup title band row 0: kind 1 (welcome)"),
    (ORANGE, "popup title band row 1: kinds 3 and 4 (level reached)"),
    (CORAL, "popup title band row 2: kind 10 (notice, not enough coins)"),
    (TEAL, "popup title band row 3: kinds 5, 6, 7 and 11"),
    (PURPLE, "popup title band row 4: kinds 2, 8 and 9"),
]


def pop_back():
    s = Sheet("m_pop_back.png", 500, 480)
    ctx = s.ctx
    shadow(ctx, lambda: rounded_rect(ctx, 4, 4, 492, 466, BOX_RADIUS), 6)
    rounded_rect(ctx, 4, 4, 492, 466, BOX_RADIUS)
    fill_stroke(ctx, CREAM, 5)
    rounded_rect(ctx, 20, 20, 460, 434, BOX_RADIUS - 14)
    ctx.set_source_rgba(*rgb(WHITE))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(shade(ORANGE, 1.55)))
    ctx.set_line_width(3)
    ctx.set_dash([10, 8])
    ctx.stroke()
    ctx.set_dash([])
    for x, y in ((34, 440), (466, 440)):
        star_path(ctx, x, y, 8, 4)
        fill_stroke(ctx, YELLOW, 2)
    s.rect(0, 0, 500, 480, "popup body (dialog box)", "AppManager builders; CLayerPopMenu")
    return s


def header_band(ctx, y, colour):
    """Rows 0 and 1 sit flush with the top of the box, so their top corners follow its curve."""
    x, w, top, h = 4, 492, y + 4, 96

    def outline(lift):
        bottom = top + h - lift
        ctx.new_path()
        ctx.move_to(x, bottom)
        ctx.line_to(x, top + BOX_RADIUS)
        ctx.arc(x + BOX_RADIUS, top + BOX_RADIUS, BOX_RADIUS, math.pi, 1.5 * math.pi)
        ctx.arc(x + w - BOX_RADIUS, top + BOX_RADIUS, BOX_RADIUS, 1.5 * math.pi, 2 * math.pi)
        ctx.line_to(x + w, bottom)
        ctx.curve_to(x + w * 0.7, bottom - 10, x + w * 0.3, bottom - 10, x, bottom)
        ctx.close_path()
    outline(0)
    ctx.set_source_rgba(*shade(colour, 0.78))
    ctx.fill()
    outline(8)
    ctx.set_source_rgba(*rgb(colour))
    ctx.fill()
    band_dots(ctx, y, colour)
    outline(0)
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(5)
    ctx.stroke()


def band_dots(ctx, y, colour):
    for i, (dx, dy, r) in enumerate(((40, 30, 6), (70, 58, 4), (452, 32, 6), (428, 60, 4), (110, 22, 3))):
        circle(ctx, dx, y + dy, r)
        ctx.set_source_rgba(1, 1, 1, 0.45)
        ctx.fill()
    rounded_rect(ctx, 120, y + 12, 120, 8, 4)
    ctx.set_source_rgba(1, 1, 1, 0.4)
    ctx.fill()


def ribbon_band(ctx, y, colour):
    """Rows 2 to 4: a plain ribbon across the box with folded tails at both ends."""
    top, bottom = y + 14, y + 88
    for side in (-1, 1):
        ctx.new_path()
        if side < 0:
            pts = [(4, top + 16), (60, top + 16), (60, bottom + 10), (4, bottom + 10), (20, (top + bottom) / 2 + 13)]
        else:
            pts = [(496, top + 16), (440, top + 16), (440, bottom + 10), (496, bottom + 10), (480, (top + bottom) / 2 + 13)]
        for i, p in enumerate(pts):
            (ctx.move_to if i == 0 else ctx.line_to)(*p)
        ctx.close_path()
        fill_stroke(ctx, shade(colour, 0.72), 4)
    shadow(ctx, lambda: rounded_rect(ctx, 30, top, 440, bottom - top, 18), 5)
    rounded_rect(ctx, 30, top, 440, bottom - top, 18)
    ctx.set_source_rgba(*rgb(colour))
    ctx.fill()
    highlight(ctx, 30, top, 440, bottom - top, 18)
    rounded_rect(ctx, 30, top, 440, bottom - top, 18)
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(4)
    ctx.stroke()
    # no ornaments at the ends: the close button sits over the right end in most kinds
    # with a ribbon, and a half-hidden star there looks like a fault


def pop_title():
    s = Sheet("pop_title.png", 500, 540)
    for row, (colour, use) in enumerate(BANDS):
        y = row * 108
        (header_band if row < 2 else ribbon_band)(s.ctx, y, colour)
        s.rect(0, y, 500, 108, use, "CLayerPopMenu")
    return s


def pop_buttons():
    s = Sheet("pop_btn.png", 376, 252)
    ctx = s.ctx
    for k, (text, colour, icon) in enumerate(BUTTONS):
        x, y = (k % 2) * 188, (k // 2) * 84
        button(ctx, x + 6, y + 5, 176, 72, colour, r=26)
        face_cy = y + 5 + (72 - 7) / 2
        if icon:
            draw, size = {"share": (icons.share, 32), "house": (icons.house, 40),
                          "power": (icons.power, 32)}[icon]
            draw(ctx, x + 36, face_cy, size)
            words(ctx, text, x + 114, face_cy, 30, max_w=112)
        else:
            words(ctx, text, x + 94, face_cy, 32, max_w=150)
        s.rect(x, y, 188, 84, BUTTON_USES[k], "AppManager builders; CLayerPopMenu")
    return s


# ---------------------------------------------------------------- new-place pictures

def place_frame(ctx, y, paint_inside):
    """The four pictures are stacked with no space between their cells, so each keeps its ink
    (outline and shadow) 2 px inside its own cell."""
    x, top, w, h = 4, y + 4, 348, 112
    shadow(ctx, lambda: rounded_rect(ctx, x, top, w, h, 20), 4)
    ctx.save()
    rounded_rect(ctx, x, top, w, h, 20)
    ctx.clip()
    paint_inside(ctx, x, top, w, h)
    ctx.restore()
    rounded_rect(ctx, x, top, w, h, 20)
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(4)
    ctx.stroke()


def sea_palace(ctx, x, y, w, h):
    ctx.set_source(gradient(ctx, 0, y, 0, y + h, [(0, "#4FB8FF"), (1, "#1F5FBF")]))
    ctx.paint()
    for i in range(6):  # light rays
        ctx.new_path()
        ctx.move_to(x + 40 + i * 60, y)
        ctx.line_to(x + 70 + i * 60, y)
        ctx.line_to(x + 20 + i * 60, y + h)
        ctx.line_to(x - 10 + i * 60, y + h)
        ctx.close_path()
        ctx.set_source_rgba(1, 1, 1, 0.08)
        ctx.fill()
    ctx.rectangle(x, y + h - 20, w, 20)
    fill_stroke(ctx, "#F2D29B", 0)
    palace(ctx, x + 174, y + h - 20)
    for sx in (x + 30, x + 300, x + 320):
        seaweed(ctx, sx, y + h - 18)
    fish(ctx, x + 70, y + 40, ORANGE)
    fish(ctx, x + 280, y + 32, PINK)
    for bx, by, r in ((x + 110, y + 30, 5), (x + 118, y + 16, 3), (x + 250, y + 60, 4), (x + 246, y + 46, 3)):
        circle(ctx, bx, by, r)
        ctx.set_source_rgba(1, 1, 1, 0.8)
        ctx.set_line_width(2)
        ctx.stroke()


def palace(ctx, cx, base):
    rounded_rect(ctx, cx - 70, base - 44, 140, 44, 6)
    fill_stroke(ctx, CORAL, 3)
    for i in range(4):
        ctx.rectangle(cx - 56 + i * 34, base - 36, 10, 36)
        fill_stroke(ctx, YELLOW, 2)
    ctx.new_path()
    ctx.move_to(cx - 90, base - 40)
    ctx.curve_to(cx - 60, base - 50, cx - 40, base - 74, cx, base - 82)
    ctx.curve_to(cx + 40, base - 74, cx + 60, base - 50, cx + 90, base - 40)
    ctx.close_path()
    fill_stroke(ctx, TEAL, 3)
    circle(ctx, cx, base - 86, 6)
    fill_stroke(ctx, YELLOW, 2)


def seaweed(ctx, x, base):
    ctx.new_path()
    ctx.move_to(x, base)
    ctx.curve_to(x - 14, base - 20, x + 14, base - 40, x, base - 62)
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(10)
    ctx.stroke()
    ctx.move_to(x, base)
    ctx.curve_to(x - 14, base - 20, x + 14, base - 40, x, base - 62)
    ctx.set_source_rgba(*rgb(GRASS))
    ctx.set_line_width(5)
    ctx.stroke()


def fish(ctx, cx, cy, colour):
    ctx.new_path()
    ctx.move_to(cx + 20, cy - 9)
    ctx.line_to(cx + 30, cy - 14)
    ctx.line_to(cx + 30, cy + 14)
    ctx.line_to(cx + 20, cy + 9)
    ctx.close_path()
    fill_stroke(ctx, shade(colour, 0.85), 2.5)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(1.0, 0.6)
    circle(ctx, 0, 0, 20)
    ctx.restore()
    fill_stroke(ctx, colour, 2.5)
    circle(ctx, cx - 9, cy - 2, 3)
    ctx.set_source_rgba(*rgb(INK))
    ctx.fill()


def egypt(ctx, x, y, w, h):
    ctx.set_source(gradient(ctx, 0, y, 0, y + h, [(0, "#FFB870"), (1, "#FFE6A8")]))
    ctx.paint()
    circle(ctx, x + 286, y + 34, 20)
    fill_stroke(ctx, YELLOW, 3)
    for px, base, half, colour in ((x + 110, y + h - 18, 70, "#E8B45A"), (x + 210, y + h - 18, 52, "#D9A04A"),
                                   (x + 40, y + h - 18, 34, "#E8B45A")):
        ctx.new_path()
        ctx.move_to(px - half, base)
        ctx.line_to(px, base - half * 1.05)
        ctx.line_to(px + half, base)
        ctx.close_path()
        fill_stroke(ctx, colour, 3)
        ctx.new_path()
        ctx.move_to(px, base - half * 1.05)
        ctx.line_to(px + half, base)
        ctx.line_to(px + half * 0.3, base)
        ctx.close_path()
        ctx.set_source_rgba(0, 0, 0, 0.12)
        ctx.fill()
    ctx.rectangle(x, y + h - 20, w, 20)
    fill_stroke(ctx, "#F5CF7A", 0)
    for cx in (x + 290, x + 318):  # palm-less cacti-free desert dunes
        ctx.new_path()
        ctx.arc(cx, y + h - 6, 26, math.pi, 2 * math.pi)
        ctx.set_source_rgba(*rgb("#EEC067"))
        ctx.fill()


def heaven(ctx, x, y, w, h):
    ctx.set_source(gradient(ctx, 0, y, 0, y + h, [(0, "#9FE0FF"), (1, "#E9F8FF")]))
    ctx.paint()
    for i in range(12):
        a = -math.pi + i * math.pi / 11
        ctx.new_path()
        ctx.move_to(x + 174, y + 80)
        ctx.line_to(x + 174 + 300 * math.cos(a - 0.06), y + 80 + 300 * math.sin(a - 0.06))
        ctx.line_to(x + 174 + 300 * math.cos(a + 0.06), y + 80 + 300 * math.sin(a + 0.06))
        ctx.close_path()
        ctx.set_source_rgba(1, 0.95, 0.6, 0.35)
        ctx.fill()
    gate(ctx, x + 174, y + 108)
    for cx, cy, s in ((x + 40, y + 96, 1.0), (x + 120, y + 104, 0.8), (x + 240, y + 104, 0.9),
                      (x + 310, y + 94, 1.1), (x + 60, y + 30, 0.6), (x + 290, y + 30, 0.55)):
        cloud(ctx, cx, cy, s)


def gate(ctx, cx, base):
    for side in (-1, 1):
        rounded_rect(ctx, cx + side * 40 - 8, base - 56, 16, 56, 4)
        fill_stroke(ctx, WHITE, 3)
    ctx.new_path()
    ctx.arc(cx, base - 52, 40, math.pi, 2 * math.pi)
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(14)
    ctx.stroke()
    ctx.arc(cx, base - 52, 40, math.pi, 2 * math.pi)
    ctx.set_source_rgba(*rgb(YELLOW))
    ctx.set_line_width(8)
    ctx.stroke()
    icons.sparkle(ctx, cx, base - 60, 14, YELLOW)


def cloud(ctx, cx, cy, s):
    def path():
        for dx, dy, r in ((-22, 4, 16), (0, -6, 22), (24, 2, 17), (6, 10, 16)):
            circle(ctx, cx + dx * s, cy + dy * s, r * s)
    path()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(6 * s)
    ctx.stroke()
    path()
    ctx.set_source_rgba(*rgb(WHITE))
    ctx.fill()


def laboratory(ctx, x, y, w, h):
    ctx.set_source(gradient(ctx, 0, y, 0, y + h, [(0, "#CFD3E6"), (1, "#8F93AE")]))
    ctx.paint()
    for i in range(8):
        ctx.rectangle(x + i * 48, y, 2, h)
        ctx.set_source_rgba(1, 1, 1, 0.25)
        ctx.fill()
    ctx.rectangle(x, y + h - 22, w, 22)
    fill_stroke(ctx, "#6D7090", 0)
    for i in range(14):
        ctx.rectangle(x + i * 28, y + h - 22, 14, 6)
        ctx.set_source_rgba(*rgb(YELLOW if i % 2 else INK))
        ctx.fill()
    machine(ctx, x + 90, y + h - 22)
    flask(ctx, x + 230, y + h - 22, GRASS)
    flask(ctx, x + 270, y + h - 22, PINK)
    bolt(ctx, x + 175, y + 24, 26)
    bolt(ctx, x + 320, y + 30, 20)


def machine(ctx, cx, base):
    rounded_rect(ctx, cx - 44, base - 74, 88, 74, 8)
    fill_stroke(ctx, GREY, 3)
    rounded_rect(ctx, cx - 30, base - 62, 60, 30, 5)
    fill_stroke(ctx, "#2E3B55", 3)
    ctx.new_path()
    for i in range(7):
        (ctx.move_to if i == 0 else ctx.line_to)(cx - 26 + i * 8.6, base - 47 + (8 if i % 2 else -8))
    ctx.set_source_rgba(*rgb(GRASS))
    ctx.set_line_width(3)
    ctx.stroke()
    for i, c in enumerate((CORAL, YELLOW, TEAL)):
        circle(ctx, cx - 20 + i * 20, base - 16, 6)
        fill_stroke(ctx, c, 2.5)


def flask(ctx, cx, base, colour):
    ctx.new_path()
    ctx.move_to(cx - 7, base - 56)
    ctx.line_to(cx - 7, base - 34)
    ctx.line_to(cx - 22, base - 4)
    ctx.line_to(cx + 22, base - 4)
    ctx.line_to(cx + 7, base - 34)
    ctx.line_to(cx + 7, base - 56)
    ctx.close_path()
    fill_stroke(ctx, WHITE, 3)
    ctx.new_path()
    ctx.move_to(cx - 15, base - 18)
    ctx.line_to(cx - 20, base - 7)
    ctx.line_to(cx + 20, base - 7)
    ctx.line_to(cx + 15, base - 18)
    ctx.close_path()
    ctx.set_source_rgba(*rgb(colour))
    ctx.fill()


def bolt(ctx, cx, cy, size):
    s = size / 2
    pts = [(0.2, -1), (-0.5, 0.1), (0, 0.1), (-0.2, 1), (0.5, -0.15), (0, -0.15)]
    ctx.new_path()
    for i, (px, py) in enumerate(pts):
        (ctx.move_to if i == 0 else ctx.line_to)(cx + px * s, cy + py * s)
    ctx.close_path()
    fill_stroke(ctx, YELLOW, 2.5)


PLACES = [  # (painter, use)
    (sea_palace, 'new-place picture, place 1 "용궁" (kind 4)'),
    (egypt, 'new-place picture, place 2 "이집트" (kind 4)'),
    (heaven, 'new-place picture, place 3 "하늘나라" (kind 4)'),
    (laboratory, 'new-place picture, place 4 "러시아 연구소" (kind 4)'),
]


def review_stars(ctx, x, y):
    for i in range(5):
        cx, cy = x + 30 + i * 57, y + 30
        star_path(ctx, cx, cy + 3, 27, 12)
        ctx.set_source_rgba(0, 0, 0, 0.18)
        ctx.fill()
        star_path(ctx, cx, cy, 27, 12)
        fill_stroke(ctx, YELLOW, 3)
        star_path(ctx, cx - 4, cy - 6, 8, 3.5)
        ctx.set_source_rgba(1, 1, 1, 0.7)
        ctx.fill()


def shop_button(ctx, x, y):
    button(ctx, x + 6, y + 6, 296, 90, YELLOW, r=32)
    icons.coin(ctx, x + 54, y + 46, 24, line=3)
    words(ctx, "코인 충전하기", x + 178, y + 46, 34, max_w=196)


def close_button(ctx, x, y):
    round_button(ctx, x + 40, y + 38, 33, CORAL, lambda cx, cy: icons.cross(ctx, cx, cy, 34))


def pop_extras():
    s = Sheet("pop.png", 664, 496)
    ctx = s.ctx
    close_button(ctx, 356, 268)
    s.rect(356, 268, 80, 80, "popup close button (kinds 5, 6, 8, 9, 10)", "CLayerPopMenu")
    for p, (painter, use) in enumerate(PLACES):
        place_frame(ctx, p * 124, painter)
        s.rect(0, p * 124, 356, 124, use, "CLayerPopMenu")
    review_stars(ctx, 356, 208)
    s.rect(356, 208, 288, 60, "row of stars (kind 6, review)", "CLayerPopMenu")
    shop_button(ctx, 356, 104)
    s.rect(356, 104, 308, 104, "shop button (kind 10, not enough coins)", "CLayerPopMenu")
    return s


def build():
    return [pop_back(), pop_title(), pop_buttons(), pop_extras()]


