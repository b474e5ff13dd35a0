#!/usr/bin/python3
"""Composed play screens for looking at: each room with its question board, answer boxes,
head counts, countdown digit and contestants standing in both answer areas, written to
build/art-game/screen_<place>.png (never committed).

Contestants come from the character sheets when they exist, else plain stand-ins.
"""
import os

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
GAME = os.path.join(ROOT, "assets", "pzImage", "game")
CHAR = os.path.join(ROOT, "assets", "pzImage", "character")
OUT = os.path.join(ROOT, "build", "art-game")


def load(name):
    return Image.open(os.path.join(GAME, name)).convert("RGBA")


def put(screen, img, x, y, anchor=(0.5, 0.5)):
    """Place img with its anchor at design point (x, y), origin bottom left."""
    left = round(x - img.width * anchor[0])
    top = round(960 - y - img.height * (1 - anchor[1]))
    layer = Image.new("RGBA", screen.size)
    layer.paste(img, (left, top))
    screen.alpha_composite(layer)


_SHEET = []


def character_sheet():
    """The first character sheet, or None while it is missing or being rewritten."""
    if not _SHEET:
        try:
            _SHEET.append(Image.open(os.path.join(CHAR, "ch_game_0.png")).convert("RGBA"))
        except (OSError, ValueError):
            _SHEET.append(None)
    return _SHEET[0]


def stand_in(index):
    img = character_sheet()
    if img is not None:
        c = (index * 7) % 20
        fx, fy = (c // 10) * 360, (c % 10) * 100
        return img.crop((fx, fy, fx + 60, fy + 100))
    img = Image.new("RGBA", (60, 100))
    d = ImageDraw.Draw(img)
    hue = [(255, 90, 95), (58, 134, 255), (126, 217, 87), (255, 210, 63)][index % 4]
    d.ellipse([12, 30, 48, 98], fill=hue, outline=(43, 35, 64), width=3)
    d.ellipse([14, 6, 46, 38], fill=(255, 244, 214), outline=(43, 35, 64), width=3)
    return img


def frame(name, w, h, index, columns):
    img = load(name)
    x, y = (index % columns) * w, (index // columns) * h
    return img.crop((x, y, x + w, y + h))


def faint(img, opacity):
    img = img.copy()
    img.putalpha(img.getchannel("A").point(lambda a: a * opacity // 255))
    return img


def flip_x(img):
    return img.transpose(Image.Transpose.FLIP_LEFT_RIGHT)


def flip_y(img):
    return img.transpose(Image.Transpose.FLIP_TOP_BOTTOM)


TOP = (0.5, 1.0)
BOTTOM = (0.5, 0.0)
MID = (0.5, 0.5)

# one moment of each elimination with the left side losing: (place, pictures in front)
EFFECTS = {
    "wave": (0, lambda: [(load("eff_fail_0.png"), 136, 420, TOP)]),
    "hole": (0, lambda: []),
    "octopus": (1, lambda: [(flip_x(frame("eff_fail_3.png", 400, 188, 0, 1)), 135, 520, TOP)]),
    "lava": (1, lambda: [(load("eff_fail_4.png"), 136, 380, TOP)]),
    "shark": (1, lambda: [(frame("eff_fail_5.png", 368, 636, 1, 4), 135, 700, TOP)]),
    "rock": (2, lambda: [(frame("eff_fail_2.png", 312, 338, 0, 2), 135, 560, TOP)]),
    "sphinx": (2, lambda: [(load("eff_fail_6.png"), 136, 640, TOP)]),
    "storm": (2, lambda: [(frame("eff_fail_7.png", 320, 300, 1, 2), 135, 560, TOP)]),
    "plane": (3, lambda: [(frame("eff_fail_8.png", 480, 500, 0, 2), 135, 760, TOP)]),
    "god": (3, lambda: [(frame("eff_fail_9.png", 492, 688, 3, 2), 382, 690, MID)]),
    "ufo": (3, lambda: [(faint(load("eff_fail_11.png"), 80), 136, 890, TOP),
                        (frame("eff_fail_10.png", 368, 300, 0, 2), 136, 940, MID)]),
    "fire": (4, lambda: [(frame("eff_fail_12.png", 580, 300, 0, 1), 300, 560, TOP)]),
    "press": (4, lambda: [(load("eff_fail_13.png"), 136, 480, BOTTOM),
                          (flip_y(load("eff_fail_13.png")), 136, 480, TOP),
                          (load("eff_fail_14.png"), 136 - 168, 484, MID),
                          (flip_x(load("eff_fail_14.png")), 136 + 168, 484, MID)]),
    "electro": (4, lambda: [(frame("eff_fail_15.png", 300, 246, 0, 2), 136, 854, MID),
                            (frame("eff_fail_16.png", 160, 500, 4, 4), 136, 540, MID)]),
}


def effect_screen(name):
    place, pictures = EFFECTS[name]
    screen = screen_for(place, behind=[(frame("eff_fail_1.png", 270, 810, 5, 6), 132, 458, MID)]
                        if name == "hole" else [])
    for img, x, y, anchor in pictures():
        put(screen, img, x, y, anchor)
    return screen


def screen_for(place, behind=()):
    screen = Image.new("RGBA", (540, 960))
    screen.alpha_composite(load("game_bg_%d.jpg" % place))
    for img, x, y, anchor in behind:
        put(screen, img, x, y, anchor)
    # start positions: 100 of the slots in the three middle columns of each side
    middle = [s for s in range(200) if s % 10 in (1, 2, 3, 6, 7, 8)]
    slots = sorted(middle[(k * 37) % 120] for k in range(100))
    for i, s in enumerate(slots):
        x, y = (s % 10) * 52 + 30, 750 - (s // 10) * 29
        put(screen, stand_in(i), x, y, (0.5, 0.0))
    game = load("game.png")
    board = load("board.png").crop((0, (place % 4) * 236, 508, (place % 4) * 236 + 236))
    badge = game.crop((0, 128, 104, 232))
    board.alpha_composite(badge, (0, 0))
    put(screen, board, 270, 770)
    for i in range(2):
        put(screen, game.crop((264 * i, 0, 264 * i + 264, 128)), 136 + 268 * i, 156)
        put(screen, game.crop((208, 128, 296, 164)), 136 + 268 * i, 224)
    put(screen, load("num_0.png").crop((264, 0, 352, 120)), 270, 292)
    common = os.path.join(ROOT, "assets", "pzImage", "menu", "common.png")
    if os.path.exists(common):
        bar = Image.open(common).convert("RGBA")
        put(screen, bar.crop((0, 0, 160, 56)), 88, 926)
        put(screen, bar.crop((0, 56, 184, 56 + 56)), 450, 926)
    return screen


def menu_character(index):
    sheet = os.path.join(ROOT, "assets", "pzImage", "character", "ch_menu_0.png")
    try:
        img = Image.open(sheet).convert("RGBA")
    except (OSError, ValueError):
        return Image.new("RGBA", (116, 184), (255, 255, 255, 200))
    x, y = 464 * (index // 5), 184 * (index % 5)
    return img.crop((x, y, x + 116, y + 184))


def digits(value):
    sheet = load("num_1.png")
    text = str(value)
    img = Image.new("RGBA", (36 * len(text) + 4, 56))
    for i, ch in enumerate(text):
        d = int(ch)
        img.alpha_composite(sheet.crop((38 * d, 0, 38 * d + 38, 56)), (36 * i, 0))
    return img


def blind(screen, alpha):
    screen.alpha_composite(Image.new("RGBA", screen.size, (0, 0, 0, alpha)))


def result_win():
    screen = screen_for(0)
    blind(screen, 204)
    shine = load("eff_backlight.png").resize((1024, 1024)).rotate(10)
    put(screen, shine, 270, 520)
    result = load("result.png")
    put(screen, load("result_title.png").crop((0, 88 * 3, 360, 88 * 4)), 270, 700)
    put(screen, load("bell.png").rotate(20, expand=False), 270, 932)
    put(screen, menu_character(2), 270, 540)
    level = result.crop((0, 168, 228, 216))
    level.alpha_composite(digits(1), (126 - 20, 24 - 28 + 0))
    put(screen, level, 270, 430)
    put(screen, result.crop((228, 168, 456, 216)), 270, 374)
    put(screen, result.crop((0, 216, 360, 336)), 270, 262)
    put(screen, result.crop((0, 422, 184, 478)), 270, 148)
    return screen


def result_fail():
    screen = Image.new("RGBA", (540, 960), (0, 0, 0, 255))
    put(screen, load("eff_spiral.png").rotate(30), 270, 652)
    put(screen, load("result_title.png").crop((360, 88 * 2, 720, 88 * 3)), 270, 780)
    put(screen, menu_character(3).rotate(-40, expand=True), 270, 652)
    result = load("result.png")
    place = result.crop((0, 168, 228, 216))
    place.alpha_composite(digits(57), (126 - 38, 24 - 28))
    put(screen, place, 270, 430)
    put(screen, result.crop((228, 168, 456, 216)), 270, 374)
    put(screen, result.crop((0, 422, 184, 478)), 270, 148)
    panel = result.crop((0, 0, 540, 168))
    panel.alpha_composite(result.crop((0, 336, 184, 422)), (170 - 92, 168 - 58 - 43))
    panel.alpha_composite(result.crop((184, 336, 368, 422)), (370 - 92, 168 - 58 - 43))
    panel.alpha_composite(digits(4), (424 - 20, 168 - 132 - 28))
    put(screen, panel, 270, 266)
    return screen


def main():
    os.makedirs(OUT, exist_ok=True)
    for place in range(5):
        screen_for(place).save(os.path.join(OUT, "screen_%d.png" % place))
    shots = [effect_screen(name).resize((270, 480)) for name in EFFECTS]
    board = Image.new("RGBA", (270 * 7, 480 * 2))
    for i, shot in enumerate(shots):
        board.alpha_composite(shot, ((i % 7) * 270, (i // 7) * 480))
    board.save(os.path.join(OUT, "eliminations.png"))
    pair = Image.new("RGBA", (1080, 960))
    pair.alpha_composite(result_win(), (0, 0))
    pair.alpha_composite(result_fail(), (540, 0))
    pair.save(os.path.join(OUT, "results.png"))
    print(OUT)


if __name__ == "__main__":
    main()
