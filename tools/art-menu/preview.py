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


# one row per popup kind: title row, title text, body text, body y, body size, first and
# second button, close button (-1 / None = none)
POPUP_KINDS = {
    0: (-1, None, "게임을\n종료하겠습니까?", 276, 30, 4, 5, False),
    1: (0, "보르밀 토브렐", "보르밀에 잘 오셨습니다!\n\n정답은 생존!\n오답은 탈락!\n\n100명의 참가자 중\n"
        "최후의 생존자가 되어\n골든벨을 울려보세요!", 256, 24, 0, -1, False),
    2: (4, "신규 캐릭터 공지!", None, 0, 0, 0, -1, False),
    3: (1, "레벨 %d 달성!", None, 0, 0, 0, -1, False),
    4: (1, "레벨 %d 달성!", None, 0, 0, 0, -1, False),
    5: (3, "안녕하세요!", "보르밀의 토브렐이\n마음에 드시나요?", 244, 28, 1, 2, True),
    6: (3, "좋은 평가 감사합니다!", "좋은 평가를 해주신 이유를\n앱 스토어에\n간단히 남겨주시겠어요?", 208, 24, 0, -1, True),
    7: (3, "평가해 주셔서 감사합니다!", "부족한 부분을 보완해서\n더욱 재미있는 게임으로\n만들겠습니다!", 244, 28, 0, -1, False),
    8: (4, "EVENT", "친구에게 게임 공유 메시지를 보내고\n캐릭터 보상을 받으세요!", 328, 20, 3, -1, True),
    9: (4, "감사합니다!", "이벤트 보상 캐릭터를 획득했습니다!", 328, 20, 0, -1, True),
    10: (2, "알림", "코인이 부족합니다", 254, 28, -1, -1, True),
    11: (3, "시작 캐릭터를 선택하세요!", None, 0, 0, 0, -1, False),
    12: (-1, None, "게임을\n종료하겠습니까?", 276, 30, 4, 5, False),
}
POPUP_PARAMS = {2: 35, 3: 5, 4: 6, 8: 3, 9: 3, 11: 0}
NAMES = {0: "기본이", 1: "기보늬", 3: "바비녀", 6: "핑토", 7: "이계인", 8: "진거",
         30: "상근이", 31: "말괄량이", 32: "허리케인", 33: "라이더스"}
OPEN_LEVEL = {35: [30, 31, 32, 33], 5: [6, 7, 8]}
PLACES = ["보르밀", "용궁", "이집트", "하늘나라", "러시아 연구소"]


def popup(s, kind):
    """Popup of one kind over the main menu, its box fully open."""
    row, title, body, body_y, body_size, first, second, close = POPUP_KINDS[kind]
    param = POPUP_PARAMS.get(kind, 0)
    main_menu(s)
    s.dim(153)
    box = s.sprite("m_pop_back.png", (0, 0, 500, 480), 270, 526)
    if row >= 0:
        band = s.sprite("pop_title.png", (0, row * 108, 500, 108), 250, 426 if row < 2 else 396, box)
        text = title % param if kind in (3, 4) else title
        s.label(text, 250, 62 if row < 2 else 54, 32 if kind in (6, 7, 11) else 36, (255, 255, 255), band)
    if body:
        s.label(body, 250, body_y, body_size, (0, 0, 0), box)
    if close:
        s.sprite("pop.png", (356, 268, 80, 80), 456, 428, box)
    buttons = [k for k in (first, second) if k >= 0]
    for k, x in zip(buttons, (250,) if len(buttons) == 1 else (152, 348)):
        s.sprite("pop_btn.png", (k % 2 * 188, k // 2 * 84, 188, 84), x, 84, box)
    popup_content(s, kind, param, box)


def popup_content(s, kind, param, box):
    """The extra content of the kinds that have some."""
    if kind in (2, 3):
        text = "레벨 %d 신규 캐릭터가 추가됐습니다!" if kind == 2 else "레벨 %d 캐릭터가 해제됐습니다!"
        s.label(text % param, 250, 336, 20, (146, 0, 220), box)
        chars = OPEN_LEVEL.get(param, [])
        x0 = (500 - len(chars) * 100) // 2 + 50
        for k, c in enumerate(chars):
            s.character(c, 3, x0 + 100 * k, 154, box, scale=0.8)
            s.label(NAMES[c], x0 + 100 * k, 140, 18, (0, 0, 0), box)
    elif kind == 4:
        place = {3: 1, 6: 2, 11: 3, 16: 4}[param]
        s.label("새로운 장소가 열렸습니다!", 250, 352, 24, (0, 0, 0), box)
        s.label("(앞으로 이 장소가 등장합니다)", 250, 318, 18, (120, 120, 120), box)
        s.sprite("pop.png", (0, (place - 1) * 124, 356, 124), 250, 230, box)
        s.label(PLACES[place], 250, 154, 18, (0, 0, 0), box)
    elif kind == 6:
        s.sprite("pop.png", (356, 208, 288, 60), 250, 300, box)
    elif kind in (8, 9):
        s.character(param, 0, 250, 154, box, scale=0.8)
        s.label(NAMES[param], 250, 140, 18, (0, 0, 0), box)
    elif kind == 10:
        s.sprite("pop.png", (356, 104, 308, 104), 250, 146, box)
    elif kind == 11:
        for c, x in ((0, 158), (1, 342)):
            s.character(c, 0, x, 174, box)
            s.label(NAMES[c], x, 150, 18, (0, 0, 0), box)
        s.sprite("../character/ch_mark.png", (0, 0, 76, 76), 158 + param * 184, 334, box)


def popup_screens():
    return [("popup_%d" % kind, lambda s, kind=kind: popup(s, kind)) for kind in sorted(POPUP_KINDS)]


def top_bar(s, coin_x=450):
    lv = s.sprite("common.png", (0, 0, 160, 56), 88, 926)
    s.label("12", 114, 28, 30, (188, 44, 0), lv)
    coin = s.sprite("common.png", (0, 56, 184, 56), coin_x, 926)
    s.label("1250", 98, 28, 24, (0, 0, 0), coin)
    s.sprite("common.png", (184, 56, 56, 56), 166, 28, coin)


def crowd(s):
    """The 100 contestants standing in the three middle columns of each answer area, drawn
    back to front as their slots order them."""
    middle = [slot for slot in range(200) if slot % 10 in (1, 2, 3, 6, 7, 8)]
    slots = sorted(middle[(k * 37) % 120] for k in range(100))
    for i, slot in enumerate(slots):
        c = (i * 7) % 34
        sheet = "../character/ch_game_%d.png" % (c // 20)
        fx, fy = ((c % 20) // 10) * 360, ((c % 20) % 10) * 100
        s.sprite(sheet, (fx, fy, 60, 100), (slot % 10) * 52 + 30, 750 - (slot // 10) * 29 + 50)


def main_menu(s):
    crowd(s)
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


RECORD_ROWS = [("전적", "12우승/40전"), ("승률", "30.00%"), ("정답률", "87.65%"),
               ("누적 정답 수", "568회"), ("누적 오답 수", "80회")]


def records(s):
    """The records scene: its labels and values are drawn straight over the room."""
    s.sprite("record.png", (0, 0, 204, 88), 270, 844)
    for i, (name, value) in enumerate(RECORD_ROWS):
        s.label(name, 270, 750 - 114 * i, 20)
        s.label(value, 270, 704 - 114 * i, 40)
    s.sprite("record.png", (204, 0, 184, 56), 270, 148)


SCREENS = [("main_menu", main_menu), ("shop", shop), ("options", options), ("book", book),
           ("records", records)] + popup_screens() + selection_screens()


def write_all(assets_menu, out_dir, background=None):
    os.makedirs(out_dir, exist_ok=True)
    for name, build in SCREENS:
        s = Screen(assets_menu, background)
        build(s)
        s.save(os.path.join(out_dir, "screen_%s.png" % name))
