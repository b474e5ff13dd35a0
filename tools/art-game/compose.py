#!/usr/bin/python3
"""Composed play screens for looking at: each room with its question board and a two-line
question, the answer boxes with their answers, head counts, countdown digit and contestants
standing in both answer areas; one moment of each elimination (the losers worried or struck,
the winners cheering); the win and fail layers. Written to the directory given as the first
argument, build/art-game/ by default (never committed).

Contestants come from the character sheets when they exist, else plain stand-ins.
Usage: tools/art-game/compose.py [DIR]
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
GAME = os.path.join(ROOT, "assets", "pzImage", "game")
CHAR = os.path.join(ROOT, "assets", "pzImage", "character")
OUT = os.path.join(ROOT, "build", "art-game")
FONT = os.path.join(ROOT, "assets", "font", "font.ttf")

# a two-line question with answers as the play node shows them
QUESTION = "세계에서 가장 넓은 바다는\n태평양이다"
ANSWERS = ("그렇다", "아니다")


def load(name):
    return Image.open(os.path.join(GAME, name)).convert("RGBA")


def put(screen, img, x, y, anchor=(0.5, 0.5)):
    """Place img with its anchor at design point (x, y), origin bottom left."""
    left = round(x - img.width * anchor[0])
    top = round(960 - y - img.height * (1 - anchor[1]))
    layer = Image.new("RGBA", screen.size)
    layer.paste(img, (left, top))
    screen.alpha_composite(layer)


def label(screen, text, x, y, size, colour, line_height=None):
    """Text centred on design point (x, y), line by line like the game's labels."""
    font = ImageFont.truetype(FONT, size)
    draw = ImageDraw.Draw(screen)
    lines = text.split("\n")
    step = line_height or size + 4
    top = 960 - y - step * (len(lines) - 1) / 2
    for i, line in enumerate(lines):
        draw.text((x, top + step * i), line, font=font, fill=colour, anchor="mm")


_SHEETS = {}


def character_sheet(number):
    """Game sheet number (20 characters each), or None while it is missing or being rewritten."""
    if number not in _SHEETS:
        try:
            _SHEETS[number] = Image.open(os.path.join(CHAR, "ch_game_%d.png" % number)).convert("RGBA")
        except (OSError, ValueError):
            _SHEETS[number] = None
    return _SHEETS[number]


def stand_in(index, pose=0):
    """Contestant index in one of its six 60 x 100 frames (0, 1 stand, 2 cheer, 3, 4 worried, 5 shocked)."""
    c = (index * 7) % 34
    img = character_sheet(c // 20)
    if img is not None:
        fx, fy = ((c % 20) // 10) * 360 + 60 * pose, ((c % 20) % 10) * 100
        return img.crop((fx, fy, fx + 60, fy + 100))
    img = Image.new("RGBA", (60, 100))
    d = ImageDraw.Draw(img)
    hue = [(255, 90, 95), (58, 134, 255), (126, 217, 87), (255, 210, 63)][index % 4]
    d.ellipse([12, 30, 48, 98], fill=hue, outline=(43, 35, 64), width=3)
    d.ellipse([14, 6, 46, 38], fill=(255, 244, 214), outline=(43, 35, 64), width=3)
    return img


def struck(index):
    """Frame 4 of the struck sheet for the lightning."""
    return frame("../character/ch_fail.png", 86, 162, 4 + index % 2, 5)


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
    "thunder": (0, lambda: []),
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
    """Mid-elimination with the left side wrong: its contestants worry, the right side cheers."""
    place, pictures = EFFECTS[name]
    behind = [(frame("eff_fail_1.png", 270, 810, 5, 6), 132, 458, MID)] if name == "hole" else []
    def mid_action(i, slot):
        if slot % 10 >= 5:
            return stand_in(i, 2), BOTTOM
        if name == "thunder":
            return struck(i), BOTTOM
        return stand_in(i, 3 + i % 2), BOTTOM
    screen = screen_for(place, behind, mid_action)
    for img, x, y, anchor in pictures():
        put(screen, img, x, y, anchor)
    return screen


def start_slots():
    """100 of the slots in the three middle columns of each side."""
    middle = [s for s in range(200) if s % 10 in (1, 2, 3, 6, 7, 8)]
    return sorted(middle[(k * 37) % 120] for k in range(100))


def screen_for(place, behind=(), pose=None):
    screen = Image.new("RGBA", (540, 960))
    screen.alpha_composite(load("game_bg_%d.jpg" % place))
    for img, x, y, anchor in behind:
        put(screen, img, x, y, anchor)
    slots = start_slots()
    for i, s in enumerate(slots):
        x, y = (s % 10) * 52 + 30, 750 - (s // 10) * 29
        img, anchor = pose(i, s) if pose else (stand_in(i), BOTTOM)
        put(screen, img, x, y, anchor)
    game = load("game.png")
    board = load("board.png").crop((0, (place % 4) * 236, 508, (place % 4) * 236 + 236))
    badge = game.crop((0, 128, 104, 232))
    board.alpha_composite(badge, (0, 0))
    put(screen, board, 270, 770)
    label(screen, QUESTION, 270 - 254 + 254, 770 - 118 + 124, 30, (255, 255, 255), 32)
    counts = [sum(1 for s in slots if (s % 10 >= 5) == bool(i)) for i in range(2)]
    for i in range(2):
        x = 136 + 268 * i
        put(screen, game.crop((264 * i, 0, 264 * i + 264, 128)), x, 156)
        label(screen, ANSWERS[i], x - 132 + (136, 128)[i], 156 - 64 + 66, 40, (0, 0, 0))
        put(screen, game.crop((208, 128, 296, 164)), x, 224)
        label(screen, "%d명" % counts[i], x - 44 + 44, 224 - 18 + 18, 18, (255, 255, 255))
    put(screen, load("num_0.png").crop((264, 0, 352, 120)), 270, 292)
    common = os.path.join(ROOT, "assets", "pzImage", "menu", "common.png")
    if os.path.exists(common):
        bar = Image.open(common).convert("RGBA")
        put(screen, bar.crop((0, 0, 160, 56)), 88, 926)
        put(screen, bar.crop((0, 56, 184, 56 + 56)), 450, 926)
    return screen


def menu_character(index, offset=0):
    sheet = os.path.join(ROOT, "assets", "pzImage", "character", "ch_menu_0.png")
    try:
        img = Image.open(sheet).convert("RGBA")
    except (OSError, ValueError):
        return Image.new("RGBA", (116, 184), (255, 255, 255, 200))
    x, y = 464 * (index // 5) + offset, 184 * (index % 5)
    return img.crop((x, y, x + 116, y + 184))


def digits(value):
    sheet = load("num_1.png")
    text = str(value)
    img = Image.new("RGBA", (36 * len(text) + 4, 56))
    for i, ch in enumerate(text):
        d = int(ch)
        img.alpha_composite(sheet.crop((38 * d, 0, 38 * d + 38, 56)), (36 * i, 0))
    return img


def paste_centred(parent, img, x, y):
    """img centred on point (x, y) of parent, y counted from the parent's bottom."""
    layer = Image.new("RGBA", parent.size)
    layer.paste(img, (round(x - img.width / 2), round(parent.height - y - img.height / 2)))
    parent.alpha_composite(layer)


def blind(screen, alpha):
    screen.alpha_composite(Image.new("RGBA", screen.size, (0, 0, 0, alpha)))


EXPLANATION = "태평양은 지구 표면의 약 3분의 1을\n덮는 가장 넓은 바다입니다."


def result_win():
    """The win layer after its opening: boxes moved in, buttons shown, bell swung out."""
    screen = screen_for(0)
    blind(screen, 204)
    shine = load("eff_backlight.png")
    shine = shine.resize((shine.width * 2, shine.height * 2)).rotate(10)
    put(screen, shine, 270, 520)
    result = load("result.png")
    put(screen, load("result_title.png").crop((0, 88 * 3, 360, 88 * 4)), 270, 700)
    put(screen, load("bell.png").rotate(20, expand=False), 270, 932)
    put(screen, menu_character(2), 270, 540)
    level = result.crop((0, 168, 228, 48 + 168))
    paste_centred(level, digits(1), 126, 24)
    put(screen, level, 270, 430)
    put(screen, result.crop((228, 168, 456, 216)), 270, 374)
    label(screen, "12", 270 - 114 + 134, 374 - 24 + 24, 40, (255, 255, 255))
    put(screen, result.crop((0, 216, 360, 336)), 270, 262)
    put(screen, result.crop((0, 422, 184, 478)), 270, 148)
    return screen


def result_fail():
    """The fail layer with the revival panel in, the character shrunk to half size."""
    screen = Image.new("RGBA", (540, 960), (0, 0, 0, 255))
    put(screen, load("eff_spiral.png").rotate(30), 270, 652)
    put(screen, load("result_title.png").crop((360, 88 * 2, 720, 88 * 3)), 270, 780)
    still = menu_character(3, 348)
    still = still.resize((58, 92)).rotate(-40, expand=True)
    put(screen, still, 270, 652)
    label(screen, EXPLANATION, 270, 514, 24, (255, 255, 255))
    result = load("result.png")
    place = result.crop((0, 168, 228, 216))
    paste_centred(place, digits(57), 126, 24)
    put(screen, place, 270, 430)
    put(screen, result.crop((228, 168, 456, 216)), 270, 374)
    label(screen, "3", 270 - 114 + 134, 374 - 24 + 24, 40, (255, 255, 255))
    put(screen, result.crop((0, 422, 184, 478)), 270, 148)
    panel = result.crop((0, 0, 540, 168))
    panel.alpha_composite(result.crop((0, 336, 184, 422)), (170 - 92, 168 - 58 - 43))
    panel.alpha_composite(result.crop((184, 336, 368, 422)), (370 - 92, 168 - 58 - 43))
    paste_centred(panel, digits(4), 424, 132)
    mini = menu_character(3).resize((93, 147))
    panel_top = Image.new("RGBA", (540, 400))
    panel_top.alpha_composite(panel, (0, 232))
    panel_top.alpha_composite(mini, (82 - 46, 400 - 104 - 147))
    put(screen, panel_top, 270, 266 + 116)
    label(screen, "부활하시겠습니까?", 270, 266 - 84 + 132, 30, (0, 0, 0))
    label(screen, "60", 370 - 92 + 122, 266 - 84 + 58 - 43 + 44, 30, (0, 0, 0))
    return screen


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OUT
    os.makedirs(out, exist_ok=True)
    for place in range(5):
        screen_for(place).save(os.path.join(out, "screen_%d.png" % place))
    shots = [effect_screen(name).resize((270, 480)) for name in EFFECTS]
    board = Image.new("RGBA", (270 * 8, 480 * 2))
    for i, shot in enumerate(shots):
        board.alpha_composite(shot, ((i % 8) * 270, (i // 8) * 480))
    board.save(os.path.join(out, "eliminations.png"))
    pair = Image.new("RGBA", (1080, 960))
    pair.alpha_composite(result_win(), (0, 0))
    pair.alpha_composite(result_fail(), (540, 0))
    pair.save(os.path.join(out, "results.png"))
    print(out)


if __name__ == "__main__":
    main()
