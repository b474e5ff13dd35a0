"""Composed screens for looking at the menu art in place (written into a build directory, not
committed): the pictures are put where the game puts them, with its labels drawn in the game's
font, so alignment and legibility can be judged at phone size.

Positions are the game's design coordinates: 540 x 960, origin bottom left, y up; a child's
position is relative to its parent's bottom-left corner.
"""
import os

from PIL import Image, ImageDraw, ImageFont

W, H = 540, 960
FONT = None


class Screen:
    def __init__(self, assets, background=None):
        self.assets = assets
        self.img = Image.new("RGBA", (W, H), (120, 190, 230, 255))
        if background and os.path.exists(background):
            self.img.paste(Image.open(background).convert("RGBA").resize((W, H)), (0, 0))
        self.atlases = {}

    def cut(self, name, rect):
        if name not in self.atlases:
            self.atlases[name] = Image.open(os.path.join(self.assets, name)).convert("RGBA")
        x, y, w, h = rect
        return self.atlases[name].crop((x, y, x + w, y + h))

    def sprite(self, name, rect, cx, cy, parent=None):
        """Centres a cut on (cx, cy) in the parent's space; returns its box (left, bottom, w, h)."""
        pic = self.cut(name, rect)
        left0, bottom0 = (parent[0], parent[1]) if parent else (0, 0)
        left = left0 + cx - pic.width / 2
        bottom = bottom0 + cy - pic.height / 2
        self.img.alpha_composite(pic, (int(round(left)), int(round(H - bottom - pic.height))))
        return (left, bottom, pic.width, pic.height)

    def label(self, text, cx, cy, size, colour=(0, 0, 0), parent=None, anchor="mm", rotate=0):
        left0, bottom0 = (parent[0], parent[1]) if parent else (0, 0)
        font = ImageFont.truetype(os.path.join(self.assets, "..", "..", "font", "font.ttf"), size)
        x, y = left0 + cx, H - (bottom0 + cy)
        if rotate:
            layer = Image.new("RGBA", (300, 300), (0, 0, 0, 0))
            ImageDraw.Draw(layer).text((150, 150), text, font=font, fill=colour, anchor="mm")
            layer = layer.rotate(rotate, resample=Image.BICUBIC)
            self.img.alpha_composite(layer, (int(x - 150), int(y - 150)))
            return
        ImageDraw.Draw(self.img).text((x, y), text, font=font, fill=colour, anchor=anchor,
                                      align="center", spacing=4)

    def character(self, c, pose, x, y, parent=None, bottom=True, scale=1.0):
        """A menu-sheet frame of character c (pose 0 and 3: frame 0, 1: frame 2, 2: frame 3),
        anchored at its bottom centre or its centre like make_character."""
        sheet = os.path.join("..", "character", "ch_menu_%d.png" % (c // 10))
        j = c % 10
        frame = {0: 0, 1: 2, 2: 3, 3: 0}[pose]
        pic = self.cut(sheet, (464 * (j // 5) + 116 * frame, 184 * (j % 5), 116, 184))
        if scale != 1.0:
            pic = pic.resize((round(116 * scale), round(184 * scale)), Image.LANCZOS)
        left0, bottom0 = (parent[0], parent[1]) if parent else (0, 0)
        left = left0 + x - pic.width / 2
        low = bottom0 + y - (0 if bottom else pic.height / 2)
        self.img.alpha_composite(pic, (int(round(left)), int(round(H - low - pic.height))))

    def dim(self, alpha):
        self.img.alpha_composite(Image.new("RGBA", (W, H), (0, 0, 0, alpha)))

    def save(self, path):
        self.img.convert("RGB").save(path)


def popup_review(s):
    s.dim(153)
    box = s.sprite("m_pop_back.png", (0, 0, 500, 480), 270, 526)
    band = s.sprite("pop_title.png", (0, 324, 500, 108), 250, 396, box)
    s.label("안녕하세요!", 250, 54, 36, (255, 255, 255), band)
    s.label("보르밀의 토브렐가\n마음에 드시나요?", 250, 244, 28, (0, 0, 0), box)
    s.sprite("pop_btn.png", (188, 0, 188, 84), 152, 84, box)
    s.sprite("pop_btn.png", (0, 84, 188, 84), 348, 84, box)
    s.sprite("pop.png", (356, 268, 80, 80), 456, 428, box)


def popup_level(s):
    s.dim(153)
    box = s.sprite("m_pop_back.png", (0, 0, 500, 480), 270, 526)
    band = s.sprite("pop_title.png", (0, 108, 500, 108), 250, 426, box)
    s.label("레벨 6 달성!", 250, 62, 36, (255, 255, 255), band)
    s.label("새로운 장소가 열렸습니다!", 250, 352, 24, (0, 0, 0), box)
    s.label("(앞으로 이 장소가 등장합니다)", 250, 318, 18, (120, 120, 120), box)
    s.sprite("pop.png", (0, 124, 356, 124), 250, 230, box)
    s.label("이집트", 250, 154, 18, (0, 0, 0), box)
    s.sprite("pop_btn.png", (0, 0, 188, 84), 250, 84, box)


def popup_coins(s):
    s.dim(153)
    box = s.sprite("m_pop_back.png", (0, 0, 500, 480), 270, 526)
    band = s.sprite("pop_title.png", (0, 216, 500, 108), 250, 396, box)
    s.label("알림", 250, 54, 36, (255, 255, 255), band)
    s.label("코인이 부족합니다", 250, 254, 28, (0, 0, 0), box)
    s.sprite("pop.png", (356, 104, 308, 104), 250, 146, box)
    s.sprite("pop.png", (356, 268, 80, 80), 456, 428, box)


def popup_quit(s):
    s.dim(153)
    box = s.sprite("m_pop_back.png", (0, 0, 500, 480), 270, 526)
    s.label("게임을\n종료하겠습니까?", 250, 276, 30, (0, 0, 0), box)
    s.sprite("pop_btn.png", (0, 168, 188, 84), 152, 84, box)
    s.sprite("pop_btn.png", (188, 168, 188, 84), 348, 84, box)


def popup_welcome(s):
    s.dim(153)
    box = s.sprite("m_pop_back.png", (0, 0, 500, 480), 270, 526)
    band = s.sprite("pop_title.png", (0, 0, 500, 108), 250, 426, box)
    s.label("보르밀 토브렐", 250, 62, 36, (255, 255, 255), band)
    text = "보르밀에 잘 오셨습니다!\n\n정답은 생존!\n오답은 탈락!\n\n100명의 참가자 중\n최후의 생존자가 되어\n골든벨을 울려보세요!"
    lines = text.split("\n")
    top = 256 + len(lines) * 28 / 2
    for i, line in enumerate(lines):
        s.label(line, 250, top - 14 - 28 * i, 24, (0, 0, 0), box)
    s.sprite("pop_btn.png", (0, 0, 188, 84), 250, 84, box)


def top_bar(s, coin_x=450):
    lv = s.sprite("common.png", (0, 0, 160, 56), 88, 926)
    s.label("12", 114, 28, 30, (188, 44, 0), lv)
    coin = s.sprite("common.png", (0, 56, 184, 56), coin_x, 926)
    s.label("1250", 98, 28, 24, (0, 0, 0), coin)
    s.sprite("common.png", (184, 56, 56, 56), 166, 28, coin)


def main_menu(s):
    top_bar(s, 440)
    logo = s.sprite("main.png", (0, 0, 400, 248), 270, 760)
    s.sprite("main.png", (400, 0, 72, 72), 198, 194, logo)
    s.sprite("main.png", (294, 248, 64, 64), 500, 866)
    s.sprite("main.png", (0, 248, 294, 132), 270, 342)
    for rect, x, bx in (((0, 380, 136, 64), 100, 134), ((136, 380, 156, 64), 270, 154), ((292, 380, 136, 64), 440, 134)):
        b = s.sprite("main.png", rect, x, 144)
        s.sprite("main.png", (428, 380, 44, 44), bx, 48, b)


def shop(s):
    top_bar(s)
    s.sprite("shop.png", (0, 0, 204, 88), 270, 844)
    s.sprite("shop.png", (204, 0, 88, 88), 44, 916)
    prices = ["\\1,900", "\\3,900", "\\7,900", "\\13,900", "\\19,900"]
    for i in range(6):
        y = 716 - 106 * i
        s.sprite("shop.png", (204 * (i % 2), 168 + 80 * (i // 2), 204, 80), 180, y)
        if i == 0:
            s.sprite("shop.png", (0, 88, 184, 88), 382, y)
        else:
            b = s.sprite("shop.png", (184, 88, 184, 88), 382, y)
            s.label(prices[i - 1], 92, 40, 30, (0, 0, 0), b)
    s.sprite("toast.png", (0, 0, 540, 60), 270, 490)
    s.label("'500' 코인을 획득했습니다", 270, 490, 20, (255, 255, 255))


def options(s):
    s.sprite("set.png", (0, 0, 204, 88), 270, 844)
    for i in range(5):
        s.sprite("set.png", (0, 84 + 84 * i, 380, 84), 270, 702 - 100 * i)
    s.sprite("set.png", (204, 0, 84, 84), 426, 602)
    s.label("버전 1.0.0", 270, 192, 16)
    s.sprite("set.png", (0, 508, 184, 56), 270, 138)
    s.sprite("bgm_license.png", (0, 0, 424, 48), 270, 230)


# (character, open state, name, open level, price) of the cards composed below
CARDS = {"buy": (6, 4, "핑토", 5, 300), "locked": (20, 2, "오면살려", 20, 0),
         "event": (18, 3, "아기뱀", 15, 0), "selected": (4, 0, "펭이", 3, 0)}


def selection_card(s, character, state, name, level, price):
    """The character selection scene resting on one page, the card in one open state."""
    top_bar(s, 440)
    s.sprite("character.png", (0, 0, 204, 88), 270, 844)
    book = s.sprite("character.png", (380, 0, 88, 88), 52, 762)
    s.sprite("character.png", (468, 0, 44, 44), 70, 70, book)
    s.label("%d/34" % (character + 1), 270, 736, 20)
    card = s.sprite("cha_back.png", (0, 0, 424, 376), 270, 316 + 212)
    s.label("레벨 %d" % level, 48, 328, 20, (255, 255, 255), card, rotate=45)
    if state == 2:
        s.sprite("character.png", (0, 412, 56, 56), 212, 300, card)
        s.sprite("../character/ch_hidden.png", (0, 0, 116, 184), 212, 106 + 92, card)
    else:
        s.character(character, 3, 212, 106, card)
        s.sprite("character.png", (468, 0, 44, 44), 380, 342, card)
    if state == 3:
        s.sprite("character.png", (244, 304, 200, 80), 212, 300, card)
    s.sprite("character.png", (136, 412, 80, 56) if state == 2 else (56, 412, 80, 56), 366, 54, card)
    s.label(name, 212, 88, 20, (0, 0, 0), card)
    s.sprite("character.png", (204, 0, 88, 88), 80, 262)
    s.sprite("character.png", (292, 0, 88, 88), 460, 262)
    rect = (0, 304, 244, 108) if state == 4 else (244 * (state % 2), 88 + 108 * (state // 2), 244, 108)
    b = s.sprite("character.png", rect, 270, 262)
    if state == 4:
        s.label(str(price), 140, 52, 46, (0, 0, 0), b)
    s.sprite("record.png", (204, 0, 184, 56), 270, 148)


def selection_screens():
    return [("selection_" + key, lambda s, card=card: selection_card(s, *card)) for key, card in CARDS.items()]


# the first three groups of the book: (level, characters with their names)
BOOK_GROUPS = [(1, [(0, "기본이"), (1, "기보늬")]), (2, [(2, "쪽쪽이"), (3, "바비녀")]),
               (3, [(4, "펭이"), (5, "사랑이")]), (5, [(6, "핑토"), (7, "이계인"), (8, "진거")])]
BOOK_LEVEL, BOOK_OWNED = 2, {0, 2}


def book(s):
    """The book at its opening scroll position, for a level-2 player: group 0 and 1 open,
    group 2 locked and cut by the bottom of the view."""
    s.sprite("book.png", (0, 0, 204, 88), 270, 844)
    s.sprite("book.png", (204, 0, 88, 88), 44, 916)
    view = Screen(s.assets)
    view.img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    view.atlases = s.atlases
    for g, (level, chars) in enumerate(BOOK_GROUPS):
        box = (20, 680 - 240 * g - 120, 500, 240)
        bar = view.sprite("book.png", (0, 88, 500, 44), 250, 218, box)
        view.label("레벨 %d 캐릭터" % level, 22, 24, 24, (0, 0, 0), bar, anchor="lm")
        unlocked = BOOK_LEVEL >= level
        owned = sum(1 for c, _ in chars if unlocked and c in BOOK_OWNED)
        view.label("%d/%d" % (owned, len(chars)), 478, 24, 24, (0, 0, 0), bar, anchor="rm")
        for k, (c, name) in enumerate(chars):
            x = 82 + 112 * k
            if unlocked:
                view.character(c, 3 if c in BOOK_OWNED else 1, x, 28, box, scale=0.8)
            else:
                view.sprite("../character/ch_hidden.png", (0, 0, 116, 184), x, 28 + 92, box)
            view.label(name, x, 16, 16, (0, 0, 0), box)
        if not unlocked:
            view.sprite("book.png", (292, 0, 56, 56), 6, 238, box)
    clipped = view.img.crop((0, H - 800, W, H - 100))
    s.img.alpha_composite(clipped, (0, H - 800))


RECORD_ROWS = [("전적", "12우승/40전"), ("승률", "30.00%"), ("정답율", "87.65%"),
               ("누적 정답 수", "568회"), ("누적 오답 수", "80회")]


def records(s):
    """The records scene: its labels and values are drawn straight over the room."""
    s.sprite("record.png", (0, 0, 204, 88), 270, 844)
    for i, (name, value) in enumerate(RECORD_ROWS):
        s.label(name, 270, 750 - 114 * i, 20)
        s.label(value, 270, 704 - 114 * i, 40)
    s.sprite("record.png", (204, 0, 184, 56), 270, 148)


SCREENS = [("popup_welcome", popup_welcome), ("popup_review", popup_review), ("popup_level", popup_level), ("popup_coins", popup_coins),
           ("popup_quit", popup_quit), ("main_menu", main_menu), ("shop", shop), ("options", options),
           ("book", book), ("records", records)] + selection_screens()


def write_all(assets_menu, out_dir, background=None):
    os.makedirs(out_dir, exist_ok=True)
    for name, build in SCREENS:
        s = Screen(assets_menu, background)
        build(s)
        s.save(os.path.join(out_dir, "screen_%s.png" % name))
