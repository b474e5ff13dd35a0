"""Full-screen menus with fixed rows: the coin shop ("shop.png"), the character book
("book.png"), the records scene ("record.png") and the options scene ("set.png").
"""
import icons
from paint import (BLUE, CORAL, CREAM, GRASS, GREY, INK, ORANGE, PURPLE, SKY, TEAL, WHITE, YELLOW,
                   Sheet, button, circle, fill_stroke, panel, rgb, rounded_rect, shade, star_path,
                   words)
from parts import back_pill, back_round, title_plate

# Overlaps kept clear: in "shop.png" the buttons (y 88-176) share 8 px with the first line of row
# pictures (from y 168), so buttons end at y 168 and rows start 8 px into their cells; in
# "set.png" the title (y 0-88) shares 4 px with row 0 (from y 84), so the title keeps to y 0-84
# and the rows start 6 px into their cells.
SHOP_ROWS = [  # (amount words, coins in the pile)
    ("10", 1), ("100", 2), ("200", 3), ("500", 4), ("1000", 5), ("2000", 6)]


# ---------------------------------------------------------------- coin shop

def shop_row(ctx, x, y, amount, coins, free):
    """One product picture 204 x 80; drawn in y+10..y+80, clear of the buttons' cells, which
    reach 8 px into it, and of a gutter below them."""
    panel(ctx, x + 4, y + 12, 196, 62, 22, CREAM, line=3, drop=4)
    if free:
        icons.video(ctx, x + 42, y + 42, 48)
        words(ctx, "무료", x + 122, y + 36, 30, fill=CORAL, outline=None)
        words(ctx, "10 코인", x + 122, y + 61, 17, fill=shade(ORANGE, 0.85), outline=None)
        return
    pile_cx = x + 42
    if coins <= 3:
        for i in range(coins):
            icons.coin(ctx, pile_cx - (coins - 1) * 7 + i * 14, y + 44 - i * 3, 17, line=2.5)
    else:
        for i in range(coins):
            row, col = divmod(i, 3)
            icons.coin(ctx, pile_cx - 16 + col * 16, y + 52 - row * 16, 14, line=2.5)
    words(ctx, amount, x + 122, y + 36, 30 if len(amount) < 4 else 27, fill=INK, outline=None)
    words(ctx, "코인", x + 122, y + 61, 17, fill=shade(ORANGE, 0.85), outline=None)


def shop_buy_button(ctx, x, y):
    """Rows 1-5: the price label (black, size 30) is written at (92,40) from the bottom left,
    i.e. 48 px from the top, on a cream window. Button and shadow end at y+78, clear of the
    product pictures whose cells begin 8 px above the buttons' lower edge."""
    button(ctx, x + 4, y + 4, 176, 70, BLUE, r=24)
    rounded_rect(ctx, x + 16, y + 26, 152, 42, 21)
    fill_stroke(ctx, CREAM, 3)
    for gx in (x + 30, x + 154):
        circle(ctx, gx, y + 15, 3)
        ctx.set_source_rgba(1, 1, 1, 0.7)
        ctx.fill()


def shop_video_button(ctx, x, y):
    button(ctx, x + 4, y + 4, 176, 70, GRASS, r=24)
    icons.play(ctx, x + 38, y + 37, 30)
    words(ctx, "영상 보기", x + 108, y + 37, 28, max_w=110)


def shop():
    s = Sheet("shop.png", 408, 408)
    ctx = s.ctx
    title_plate(ctx, 0, 0, "코인 상점", YELLOW)
    s.rect(0, 0, 204, 88, "shop title", "CLayerShop")
    back_round(ctx, 204, 0)
    s.rect(204, 0, 88, 88, "shop back button", "CLayerShop")
    for i, (amount, coins) in enumerate(SHOP_ROWS):
        x, y = 204 * (i % 2), 168 + 80 * (i // 2)
        shop_row(ctx, x, y, amount, coins, i == 0)
        what = "free video, 10 coins" if i == 0 else amount + " coins"
        s.rect(x, y, 204, 80, "shop row %d picture: %s" % (i, what), "CLayerShop")
    shop_video_button(ctx, 0, 88)
    s.rect(0, 88, 184, 88, "shop row 0 button (free video)", "CLayerShop")
    shop_buy_button(ctx, 184, 88)
    s.rect(184, 88, 184, 88, "shop rows 1-5 button (price label at 92,40)", "CLayerShop")
    return s


# ---------------------------------------------------------------- character book

def book():
    s = Sheet("book.png", 500, 132)
    ctx = s.ctx
    title_plate(ctx, 0, 0, "캐릭터 도감", PURPLE)
    s.rect(0, 0, 204, 88, "book title", "CLayerBook")
    back_round(ctx, 204, 0)
    s.rect(204, 0, 88, 88, "book back button", "CLayerBook")
    rounded_rect(ctx, 3, 90, 494, 38, 14)
    fill_stroke(ctx, CREAM, 3)
    rounded_rect(ctx, 8, 94, 6, 30, 3)
    ctx.set_source_rgba(*rgb(ORANGE))
    ctx.fill()
    rounded_rect(ctx, 486, 94, 6, 30, 3)
    ctx.fill()
    s.rect(0, 88, 500, 44, "group header bar (black texts at 22,24 and 478,24)", "CLayerBook")
    icons.lock(ctx, 320, 28, 50)
    s.rect(292, 0, 56, 56, "lock mark of a locked group", "CLayerBook")
    return s


# ---------------------------------------------------------------- records

def record():
    s = Sheet("record.png", 388, 88)
    title_plate(s.ctx, 0, 0, "기록", TEAL)
    s.rect(0, 0, 204, 88, "records title", "CSceneRecord")
    back_pill(s.ctx, 204, 0)
    s.rect(204, 0, 184, 56, "back button of character selection", "CSceneSkin")
    s.rect(204, 0, 184, 56, "records back button", "CSceneRecord")
    return s


# ---------------------------------------------------------------- options

OPTION_ROWS = [  # (words, icon colour, icon, switch x in the row or None)
    ("배경음악", PURPLE, "music", 320),
    ("효과음", ORANGE, "speaker", 346),
    ("게임 공유하기", TEAL, "share", None),
    ("스토어 페이지", BLUE, "store", None),
    ("개인정보 처리방침", GREY, "shield", None),
]
OPTION_USES = ["background music switch", "effect sounds switch", "share the game", "store page",
               "privacy policy"]


def option_row(ctx, y, text, colour, icon, switch_x):
    # From y+8: the title's cell reaches 4 px into the first row's, and 2 more stay clear.
    panel(ctx, 4, y + 8, 372, 68, 24, WHITE, line=3, drop=4)
    cx, cy = 44, y + 42
    circle(ctx, cx, cy, 24)
    fill_stroke(ctx, colour, 3)
    if icon == "music":
        icons.music_note(ctx, cx + 1, cy, 30, fill=WHITE)
    elif icon == "speaker":
        icons.speaker(ctx, cx, cy, 30)
    elif icon == "share":
        icons.share(ctx, cx, cy, 28)
    elif icon == "store":
        star_path(ctx, cx, cy + 1, 16, 7)
        fill_stroke(ctx, YELLOW, 2.5)
    elif icon == "shield":
        icons.shield(ctx, cx, cy, 30)
    text_right = (switch_x - 38) if switch_x else 330
    words(ctx, text, (80 + text_right) / 2, cy, 28, fill=INK, outline=None, max_w=text_right - 88)
    if switch_x:
        on_mark(ctx, switch_x, cy)
    else:
        icons.chevron(ctx, 346, cy, 26, colour=shade(GREY, 0.7))


def on_mark(ctx, cx, cy):
    """The switch drawn in the row; the off mark covers it while the switch is off."""
    circle(ctx, cx, cy, 28)
    fill_stroke(ctx, GRASS, 3)
    circle(ctx, cx - 9, cy - 11, 6)
    ctx.set_source_rgba(1, 1, 1, 0.6)
    ctx.fill()
    words(ctx, "ON", cx, cy + 1, 20, line=2.2, drop=False)


def off_mark(ctx, x, y):
    """Just larger than the switch it covers (radius 28), and no taller than the row's pill."""
    cx, cy = x + 42, y + 42
    circle(ctx, cx, cy + 2, 30)
    ctx.set_source_rgba(0, 0, 0, 0.18)
    ctx.fill()
    circle(ctx, cx, cy, 30)
    fill_stroke(ctx, CORAL, 3)
    circle(ctx, cx - 10, cy - 12, 6)
    ctx.set_source_rgba(1, 1, 1, 0.55)
    ctx.fill()
    words(ctx, "OFF", cx, cy + 1, 20, line=2.2, drop=False)


def options():
    s = Sheet("set.png", 380, 564)
    ctx = s.ctx
    title_plate(ctx, 0, 0, "설정", SKY, h=84)
    s.rect(0, 0, 204, 88, "options title", "CSceneOption")
    for i, (text, colour, icon, switch_x) in enumerate(OPTION_ROWS):
        option_row(ctx, 84 + 84 * i, text, colour, icon, switch_x)
        s.rect(0, 84 + 84 * i, 380, 84, "options row %d: %s (words in the art)" % (i, OPTION_USES[i]), "CSceneOption")
    off_mark(ctx, 204, 0)
    s.rect(204, 0, 84, 84, "off mark, music row (at 400,702) and effects row (at 426,602)", "CSceneOption")
    back_pill(ctx, 0, 508)
    s.rect(0, 508, 184, 56, "options back button", "CSceneOption")
    return s


def build():
    return [shop(), book(), record(), options()]


