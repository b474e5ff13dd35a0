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
    screen.alpha_composite(img, (left, top)) if left >= 0 and top >= 0 else screen.paste(img, (left, top), img)


def stand_in(index):
    sheet = os.path.join(CHAR, "ch_game_0.png")
    if os.path.exists(sheet):
        img = Image.open(sheet).convert("RGBA")
        c = index % 20
        fx, fy = (c // 10) * 360, (c % 10) * 100
        return img.crop((fx, fy, fx + 60, fy + 100))
    img = Image.new("RGBA", (60, 100))
    d = ImageDraw.Draw(img)
    hue = [(255, 90, 95), (58, 134, 255), (126, 217, 87), (255, 210, 63)][index % 4]
    d.ellipse([12, 30, 48, 98], fill=hue, outline=(43, 35, 64), width=3)
    d.ellipse([14, 6, 46, 38], fill=(255, 244, 214), outline=(43, 35, 64), width=3)
    return img


def screen_for(place):
    screen = Image.new("RGBA", (540, 960))
    screen.alpha_composite(load("game_bg_%d.jpg" % place))
    slots = [s for s in range(200) if (s * 7) % 3 != 0][:100]
    for i, s in enumerate(sorted(slots)):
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
    return screen


def main():
    os.makedirs(OUT, exist_ok=True)
    for place in range(5):
        screen_for(place).save(os.path.join(OUT, "screen_%d.png" % place))
    print(OUT)


if __name__ == "__main__":
    main()
