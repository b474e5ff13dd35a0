"""Contact sheets for looking at the menu atlases: each picture on a checkerboard with its
manifest rectangles outlined and numbered, written into a build directory.
"""
import os

from PIL import Image, ImageDraw


def checkerboard(w, h, cell=12):
    img = Image.new("RGB", (w, h), (236, 236, 244))
    d = ImageDraw.Draw(img)
    for y in range(0, h, cell):
        for x in range((y // cell) % 2 * cell, w, cell * 2):
            d.rectangle([x, y, x + cell - 1, y + cell - 1], fill=(206, 206, 220))
    return img


def contact_sheet(path, sheet):
    img = Image.open(path).convert("RGBA")
    pad = 10
    out = checkerboard(img.width + 2 * pad, img.height + 2 * pad)
    out.paste(img, (pad, pad), img)
    d = ImageDraw.Draw(out)
    for i, row in enumerate(sheet.rows):
        x, y, w, h = (int(v) for v in row[1:5])
        d.rectangle([pad + x, pad + y, pad + x + w - 1, pad + y + h - 1], outline=(255, 0, 160))
        d.text((pad + x + 2, pad + y + 1), str(i), fill=(255, 0, 160))
    return out


def write_all(out_dir, sheets, sheet_dir):
    os.makedirs(sheet_dir, exist_ok=True)
    for sheet in sheets:
        img = contact_sheet(os.path.join(out_dir, sheet.name), sheet)
        img.save(os.path.join(sheet_dir, "contact_" + sheet.name.rsplit(".", 1)[0] + ".png"))
