#!/usr/bin/python3
"""Contact sheets of the game-screen art for looking at: each picture over a checkerboard
with its manifest rectangles outlined, written to build/art-game/ (never committed).

Usage: tools/art-game/contact.py [file-name-substring ...]
"""
import csv
import os
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "build", "art-game")


def checker(w, h, step=16):
    img = Image.new("RGB", (w, h), (200, 200, 210))
    d = ImageDraw.Draw(img)
    for y in range(0, h, step):
        for x in range((y // step) % 2 * step, w, step * 2):
            d.rectangle([x, y, x + step - 1, y + step - 1], fill=(235, 235, 240))
    return img


def rectangles():
    rows = {}
    with open(os.path.join(ROOT, "assets", "manifest", "art-game.tsv"), encoding="utf-8") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            rows.setdefault(row["file"], []).append(row)
    return rows


def sheet(name, rects):
    img = Image.open(os.path.join(ROOT, "assets", name)).convert("RGBA")
    back = checker(*img.size)
    back.paste(img, (0, 0), img)
    d = ImageDraw.Draw(back)
    for r in rects:
        if not r["w"]:
            continue
        x, y, w, h = (int(r[k]) for k in ("x", "y", "w", "h"))
        frames = int(r["frames"] or 1)
        cols = int(r["columns"] or 1)
        for i in range(frames):
            fx, fy = x + (i % cols) * w, y + (i // cols) * h
            d.rectangle([fx, fy, fx + w - 1, fy + h - 1], outline=(255, 0, 255))
    return back


def main(filters):
    os.makedirs(OUT, exist_ok=True)
    for name, rects in sorted(rectangles().items()):
        if filters and not any(f in name for f in filters):
            continue
        img = sheet(name, rects)
        img.save(os.path.join(OUT, os.path.basename(name).rsplit(".", 1)[0] + ".png"))
    print(OUT)


if __name__ == "__main__":
    main(sys.argv[1:])
