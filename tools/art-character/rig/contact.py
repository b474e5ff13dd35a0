# Review pictures, not shipped: each atlas enlarged on a checker board with the manifest's
# rectangles outlined, a crowd standing on the slot grid, and onion skins of every strip so
# a frame that jumps shows as a double outline.
import os

from PIL import Image, ImageDraw

from .extras import FONT
from .sheets import game_cell, menu_cell

ZOOM = 2


def _checker(size, step=8):
    img = Image.new("RGBA", size, (236, 240, 248, 255))
    draw = ImageDraw.Draw(img)
    for y in range(0, size[1], step):
        for x in range((y // step) % 2 * step, size[0], step * 2):
            draw.rectangle([x, y, x + step - 1, y + step - 1], fill=(222, 228, 240, 255))
    return img


def atlas_sheet(image, rects):
    big = image.resize((image.width * ZOOM, image.height * ZOOM), Image.LANCZOS)
    out = _checker(big.size)
    out.alpha_composite(big)
    draw = ImageDraw.Draw(out)
    for x, y, w, h, frames, columns in rects:
        frames, columns = int(frames or 1), int(columns or 1)
        for f in range(frames):
            fx, fy = x + (f % columns) * w, y + (f // columns) * h
            draw.rectangle([fx * ZOOM, fy * ZOOM, (fx + w) * ZOOM - 1, (fy + h) * ZOOM - 1], outline=(255, 90, 95, 160))
    return out


def crowd(images, looks, room=None):
    """A 540 x 960 floor with every slot filled, feet on the slot points (origin bottom left);
    on the room picture when one is given."""
    if room and os.path.exists(room):
        out = Image.open(room).convert("RGBA").resize((540, 960))
    else:
        out = Image.new("RGBA", (540, 960), (250, 236, 205, 255))
        ImageDraw.Draw(out).rectangle([268, 0, 272, 960], fill=(200, 180, 150, 255))
    cast = list(range(len(looks))) * 6
    for slot in range(200):  # higher slots stand lower on the screen and are drawn in front
        c = cast[slot % len(cast)] if slot % 2 == 0 or slot > 100 else (slot * 7) % len(looks)
        sheet = images["ch_game_%d.png" % (c // 20)]
        x0, y0 = game_cell(c)
        frame = sheet.crop((x0, y0, x0 + 60, y0 + 100))
        x = (slot % 10) * 52 + 30
        y = 750 - (slot // 10) * 29
        out.alpha_composite(frame, (x - 30, 960 - y - 100))
    return out


def onion(images, looks, game=True):
    """Per character: all frames of a strip laid over each other, half transparent."""
    w, h, count = (60, 100, 6) if game else (116, 184, 4)
    cols = 10
    rows = (len(looks) + cols - 1) // cols
    out = Image.new("RGBA", (cols * w * ZOOM, rows * h * ZOOM), (255, 255, 255, 255))
    for c in range(len(looks)):
        name = ("ch_game_%d.png" % (c // 20)) if game else ("ch_menu_%d.png" % (c // 10))
        x0, y0 = game_cell(c) if game else menu_cell(c)
        stack = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        for f in range(count):
            frame = images[name].crop((x0 + f * w, y0, x0 + (f + 1) * w, y0 + h))
            frame.putalpha(frame.getchannel("A").point(lambda a: a // 3))
            stack.alpha_composite(frame)
        stack = stack.resize((w * ZOOM, h * ZOOM), Image.LANCZOS)
        out.alpha_composite(stack, ((c % cols) * w * ZOOM, (c // cols) * h * ZOOM))
    return out


def write_all(folder, images, rows, looks, rooms=None):
    """All review pictures into folder; rooms is the folder of the game's room pictures, if any."""
    os.makedirs(folder, exist_ok=True)
    for name, image in sorted(images.items()):
        rects = [tuple(r[1:7]) for r in rows if r[0].endswith("/" + name)]
        atlas_sheet(image, rects).save(os.path.join(folder, "contact_" + name))
    crowd(images, looks).save(os.path.join(folder, "crowd.png"))
    for place in range(5):
        room = os.path.join(rooms or "", "game_bg_%d.jpg" % place)
        if os.path.exists(room):
            crowd(images, looks, room).save(os.path.join(folder, "room_%d.png" % place))
    onion(images, looks, True).save(os.path.join(folder, "onion_game.png"))
    onion(images, looks, False).save(os.path.join(folder, "onion_menu.png"))
    player_preview(images, FONT).save(os.path.join(folder, "player.png"))
    card_preview(images, FONT).save(os.path.join(folder, "cards.png"))
    for line in edge_report(images, rows):
        print("edge: " + line)


def edge_report(images, rows):
    """Rectangles whose outermost pixels are opaque: a shape cut off at the frame edge."""
    found = []
    for r in rows:
        name = r[0].split("/")[-1]
        x, y, w, h = (int(v) for v in r[1:5])
        frames, columns = int(r[5] or 1), int(r[6] or 1)
        for f in range(frames):
            fx, fy = x + (f % columns) * w, y + (f // columns) * h
            alpha = images[name].crop((fx, fy, fx + w, fy + h)).getchannel("A")
            edges = {"top": alpha.crop((0, 0, w, 1)), "left": alpha.crop((0, 0, 1, h)),
                     "right": alpha.crop((w - 1, 0, w, h)), "bottom": alpha.crop((0, h - 1, w, h))}
            cut = [side for side, strip in edges.items() if strip.getextrema()[1] > 96]
            if cut:
                found.append("%s frame %d at (%d,%d): %s" % (name, f, fx, fy, ",".join(cut)))
    return sorted(set(found))


def _place(canvas, picture, x, y, scale=1.0, anchor=(0.5, 0.5)):
    """Paste picture with its anchor at design point (x, y) of a bottom-left-origin canvas."""
    if scale != 1.0:
        picture = picture.resize((round(picture.width * scale), round(picture.height * scale)), Image.LANCZOS)
    left = round(x - picture.width * anchor[0])
    top = round(canvas.height - y - picture.height * (1 - anchor[1]))
    canvas.alpha_composite(picture, (left, top))


def player_preview(images, font_path, lines=("오마이갓", "섹시코만도", "ㅇㄷ?")):
    """The player's contestant with glow, mark and bubble among others, as the game stacks them."""
    from PIL import ImageFont
    canvas = Image.new("RGBA", (300, 200), (250, 236, 205, 255))
    mark = images["ch_mark.png"]
    font = ImageFont.truetype(font_path, 16)
    cast = ((0, 60, 40, True), (6, 130, 40, False), (33, 200, 40, False), (23, 250, 40, False))
    for i, (c, x, y, me) in enumerate(cast):
        x0, y0 = game_cell(c)
        frame = images["ch_game_%d.png" % (c // 20)].crop((x0, y0, x0 + 60, y0 + 100))
        if me:
            _place(canvas, images["eff_me.png"], x, y + 34, 1.5)
        _place(canvas, frame, x, y, anchor=(0.5, 0.0))
        if me:
            _place(canvas, mark.crop((0, 0, 76, 76)), x, y + 92, 0.84)
        if i >= 1:
            bubble = mark.crop((188, 56, 268, 96) if i == 1 else (188, 0, 268, 40)).copy()
            ImageDraw.Draw(bubble).text((40, 20), lines[i - 1], font=font, fill=(0, 0, 0, 255), anchor="mm")
            _place(canvas, bubble, x, y + 100)
    return canvas.resize((900, 600), Image.LANCZOS)


def card_preview(images, font_path):
    """Character cards as selection lays them out: figure, talk bubble, locked silhouette,
    and the starting-character choice with its mark."""
    from PIL import ImageFont
    font = ImageFont.truetype(font_path, 18)
    canvas = Image.new("RGBA", (424 * 3, 376), (255, 255, 255, 255))
    draw = ImageDraw.Draw(canvas)
    for k in range(3):
        draw.rounded_rectangle([k * 424 + 4, 4, k * 424 + 420, 372], 24, fill=(255, 244, 214, 255),
                               outline=(43, 35, 64, 255), width=3)
    for k, c in enumerate((32, 6)):
        x0, y0 = menu_cell(c)
        figure = images["ch_menu_%d.png" % (c // 10)].crop((x0, y0, x0 + 116, y0 + 184))
        _place(canvas, figure, 424 * k + 212, 106, anchor=(0.5, 0.0))
        bubble = images["ch_mark.png"].crop((76, 0, 188, 56)).copy()
        ImageDraw.Draw(bubble).text((56, 26), ("섹시코만도", "당근이지")[k], font=font, fill=(0, 0, 0, 255), anchor="mm")
        _place(canvas, bubble, 424 * k + 212, 280)
    _place(canvas, images["ch_hidden.png"], 424 * 2 + 212, 106, anchor=(0.5, 0.0))
    choice = Image.new("RGBA", (500, 480), (255, 244, 214, 255))
    for c, x in ((0, 158), (1, 342)):
        x0, y0 = menu_cell(c)
        _place(choice, images["ch_menu_0.png"].crop((x0, y0, x0 + 116, y0 + 184)), x, 174, anchor=(0.5, 0.0))
    _place(choice, images["ch_mark.png"].crop((0, 0, 76, 76)), 158, 334)
    out = Image.new("RGBA", (canvas.width + choice.width, max(canvas.height, choice.height)), (255, 255, 255, 255))
    out.alpha_composite(canvas)
    out.alpha_composite(choice, (canvas.width, 0))
    return out
