"""The five rooms of the game, 540 x 960 each: a back scene and a floor whose two answer
pads lie exactly under the contestants' slots (left pad columns 0-4, right pad columns 5-9).

Slot s stands with its feet at x = (s % 10) * 52 + 30 and, in picture rows from the top,
y = 210 + (s // 10) * 29; contestants wander up to 12 px right and up of their slot.
"""
import math

import paint as p

W, H = 540, 960
ROWS, ROW_H = 20, 29
FLOOR_TOP = 190          # top edge of the first row of tiles: row r's feet land 20 px below
PAD_BOTTOM = FLOOR_TOP + ROWS * ROW_H   # 770: the front lip of the pads
LEFT_PAD = (10, 262)
RIGHT_PAD = (278, 530)
WHERE = "AppManager::make_main_bg (play screen and every menu)"


# --- the answer pads -----------------------------------------------------------------------

def pad(ctx, x0, x1, light, dark, rim, tiles="checker"):
    """One answer pad: 5 x 20 tiles, one per slot row and column, with a rim and a lip."""
    top, bottom = FLOOR_TOP - 4, PAD_BOTTOM + 4
    p.drop_shadow(ctx, (x0 + x1) / 2, bottom + 14, (x1 - x0) / 2 + 4, 10, 0.18)
    if tiles == "marble":
        cloud_rim(ctx, x0, x1, top, bottom)
    ctx.new_path()
    p.rounded_rect(ctx, x0 - 6, top - 6, x1 - x0 + 12, bottom - top + 22, 22)
    p.fill_stroke(ctx, darker_rim(rim), 3.5)
    ctx.new_path()
    p.rounded_rect(ctx, x0 - 6, top - 6, x1 - x0 + 12, bottom - top + 12, 22)
    p.fill_stroke(ctx, rim, 3.5)
    if tiles == "plates":
        hazard_rim(ctx, x0, x1, top, bottom)
    ctx.save()
    ctx.new_path()
    p.rounded_rect(ctx, x0, top, x1 - x0, bottom - top, 16)
    ctx.clip()
    fill_rect(ctx, x0, top, x1 - x0, bottom - top, dark)
    TILE_PAINTERS[tiles](ctx, x0, (x1 - x0) / 5, light, dark)
    # soft light across the upper pad, as from the lamps of the room
    p.linear(ctx, 0, top, 0, bottom, [(0, "white", 0.25), (0.5, "white", 0.0)])
    ctx.paint()
    ctx.restore()
    ctx.new_path()
    p.rounded_rect(ctx, x0, top, x1 - x0, bottom - top, 16)
    p.set_colour(ctx, "ink")
    ctx.set_line_width(3)
    ctx.stroke()


def tile_cells():
    for row in range(ROWS):
        for col in range(5):
            yield row, col, FLOOR_TOP + row * ROW_H


def checker_tiles(ctx, x0, tile_w, light, dark):
    for row, col, y in tile_cells():
        if (row + col) % 2 == 0:
            fill_rect(ctx, x0 + col * tile_w, y, tile_w + 0.5, ROW_H + 0.5, light)


def shell_tiles(ctx, x0, tile_w, light, dark):
    """Mother-of-pearl checker with a tiny scallop in every light tile."""
    checker_tiles(ctx, x0, tile_w, light, dark)
    for row, col, y in tile_cells():
        if (row + col) % 2 == 0:
            cx, cy = x0 + col * tile_w + tile_w / 2, y + ROW_H / 2
            ctx.new_path()
            ctx.arc(cx, cy + 4, 7, math.pi, 2 * math.pi)
            p.set_colour(ctx, dark)
            ctx.set_line_width(2)
            ctx.stroke()


def brick_tiles(ctx, x0, tile_w, light, dark):
    """Sandstone blocks, every other row shifted by half a block."""
    for row, col, y in tile_cells():
        shift = tile_w / 2 if row % 2 else 0
        for part in (0, 1):
            bx = x0 + col * tile_w + shift - part * tile_w
            ctx.new_path()
            p.rounded_rect(ctx, bx + 1.5, y + 1.5, tile_w - 3, ROW_H - 3, 4)
            p.fill_only(ctx, light)
        if (row * 3 + col) % 7 == 0:
            gx, gy = x0 + col * tile_w + shift, y + ROW_H / 2
            ctx.new_path()
            p.ellipse(ctx, gx, gy, 5, 6)
            p.set_colour(ctx, dark)
            ctx.set_line_width(2)
            ctx.stroke()


def marble_tiles(ctx, x0, tile_w, light, dark):
    """Soft marble with golden seams."""
    for row, col, y in tile_cells():
        fill_rect(ctx, x0 + col * tile_w + 1, y + 1, tile_w - 2, ROW_H - 2,
                  light if (row + col) % 2 == 0 else dark)
    for row in range(ROWS + 1):
        p.line(ctx, [(x0, FLOOR_TOP + row * ROW_H), (x0 + 5 * tile_w, FLOOR_TOP + row * ROW_H)],
               "#F6E3A1", 1.5)


def plate_tiles(ctx, x0, tile_w, light, dark):
    """Steel floor plates with a rivet in each corner."""
    for row, col, y in tile_cells():
        bx = x0 + col * tile_w
        ctx.new_path()
        p.rounded_rect(ctx, bx + 1.5, y + 1.5, tile_w - 3, ROW_H - 3, 3)
        p.fill_only(ctx, light if (row + col) % 2 == 0 else p.mix(light, dark, 0.5))
        for rx, ry in ((bx + 6, y + 6), (bx + tile_w - 6, y + ROW_H - 6)):
            ctx.new_path()
            p.ellipse(ctx, rx, ry, 1.8, 1.8)
            p.fill_only(ctx, dark)


TILE_PAINTERS = {"checker": checker_tiles, "shells": shell_tiles, "bricks": brick_tiles,
                 "marble": marble_tiles, "plates": plate_tiles}


def cloud_rim(ctx, x0, x1, top, bottom):
    """Puffs of cloud around the pad, as if it floats."""
    pts = []
    for x in range(int(x0), int(x1) + 1, 28):
        pts += [(x, top - 4), (x, bottom + 10)]
    for y in range(int(top), int(bottom) + 1, 30):
        pts += [(x0 - 4, y), (x1 + 4, y)]
    ctx.new_path()
    for x, y in pts:
        p.ellipse(ctx, x, y, 14, 12)
    p.set_colour(ctx, "#BFDDF2")
    ctx.set_line_width(5)
    ctx.stroke_preserve()
    p.set_colour(ctx, "white")
    ctx.fill()


def hazard_rim(ctx, x0, x1, top, bottom):
    """Yellow and ink stripes on the front lip of a laboratory pad."""
    ctx.save()
    ctx.new_path()
    ctx.rectangle(x0 - 4, bottom, x1 - x0 + 8, 10)
    ctx.clip()
    fill_rect(ctx, x0 - 4, bottom, x1 - x0 + 8, 10, "sun")
    for x in range(int(x0) - 20, int(x1) + 20, 20):
        ctx.new_path()
        p.polygon(ctx, [(x, bottom + 10), (x + 10, bottom + 10), (x + 20, bottom), (x + 10, bottom)])
        p.fill_only(ctx, "ink")
    ctx.restore()


def darker_rim(colour):
    return p.darker(colour, 0.3)


def divider(ctx, colour):
    """The strip between the pads: a slim, pale rail. Menus centre their texts on x = 270
    straight over the floor (records, the page count, the version), so the rail stays thin
    and light enough for black letters to read across it."""
    ctx.new_path()
    p.rounded_rect(ctx, 267, FLOOR_TOP - 4, 6, PAD_BOTTOM - FLOOR_TOP + 22, 3)
    p.fill_stroke(ctx, p.lighter(colour, 0.45), 0)


def version_plate(ctx):
    """A plain brass plate across the front of the pads: the options screen prints the
    version number there (design y 192, size 16), over what would be the pads' lips. Wide
    and tall enough for a version with the platform's name ("버전 1.0.0 (데스크톱)") to
    sit inside it. The answer boxes hide it during a game."""
    ctx.new_path()
    p.rounded_rect(ctx, 166, 753, 208, 30, 12)
    p.fill_stroke(ctx, "#F6DF9A", 2.5)
    p.line(ctx, [(178, 758), (362, 758)], "white", 2, 0.6)


def floor_pads(ctx, scheme):
    tiles = scheme.get("tiles", "checker")
    pad(ctx, *LEFT_PAD, *scheme["left"], tiles=tiles)
    pad(ctx, *RIGHT_PAD, *scheme["right"], tiles=tiles)
    divider(ctx, scheme["lamp"])
    version_plate(ctx)


# --- shared scenery ------------------------------------------------------------------------

def sky(ctx, top_colour, bottom_colour, y0=0, y1=H):
    p.linear(ctx, 0, y0, 0, y1, [(0, top_colour), (1, bottom_colour)])
    ctx.rectangle(0, y0, W, y1 - y0)
    ctx.fill()


def fill_rect(ctx, x, y, w, h, colour):
    ctx.rectangle(x, y, w, h)
    p.set_colour(ctx, colour)
    ctx.fill()


def puff_cloud(ctx, cx, cy, s, colour="white", alpha=1.0, outline=True):
    puffs = [(-30, 6, 18), (-10, -8, 24), (16, -4, 20), (34, 6, 14), (2, 10, 18)]

    def path(c):
        for dx, dy, r in puffs:
            p.ellipse(c, cx + dx * s, cy + dy * s, r * s, r * s)
    if outline:
        ctx.new_path()
        path(ctx)
        p.set_colour(ctx, "ink", alpha)
        ctx.set_line_width(6 * s)
        ctx.stroke()
    ctx.new_path()
    path(ctx)
    p.set_colour(ctx, colour, alpha)
    ctx.fill()


def floor_band(ctx, y, colour, line_colour, step, vertical=False):
    fill_rect(ctx, 0, y, W, H - y, colour)
    if vertical:
        for x in range(0, W, step):
            p.line(ctx, [(x, y), (x, H)], line_colour, 2)
    else:
        for yy in range(y, H, step):
            p.line(ctx, [(0, yy), (W, yy)], line_colour, 2)


# --- 0: the quiz studio 보르밀 ---------------------------------------------------------------

def room_studio(ctx):
    sky(ctx, "#4B2F8F", "#8E5CD9", 0, 200)
    for i, x in enumerate((70, 200, 340, 470)):
        p.linear(ctx, x, 0, x, 200, [(0, "sun", 0.45), (1, "sun", 0.0)])
        ctx.new_path()
        p.polygon(ctx, [(x - 10, 0), (x + 10, 0), (x + 60, 200), (x - 60, 200)])
        ctx.fill()
    for x in range(0, W, 36):
        p.shape(ctx, lambda c, x=x: p.ellipse(c, x + 18, 14, 7, 7), "sun" if x % 72 else "white", 2.0)
    curtain(ctx, 0, 1)
    curtain(ctx, W, -1)
    marquee(ctx, 270, 96)
    # wooden stage
    floor_band(ctx, 176, "#D9965C", "#B97A45", 22)
    for x in range(0, W, 90):
        for row in range(0, 40):
            y = 176 + row * 22
            off = 45 if row % 2 else 0
            p.line(ctx, [(x + off, y), (x + off, y + 22)], "#B97A45", 2)
    p.line(ctx, [(0, 176), (W, 176)], "ink", 3)
    floor_pads(ctx, SCHEMES[0])
    stage_front(ctx, "#7A4A9E")


def marquee(ctx, cx, cy):
    """The studio's lit sign on the back wall, left without words: the menu titles and the
    logo stand in front of its middle, and letters peeking out around them look broken."""
    p.shape(ctx, lambda c: p.rounded_rect(c, cx - 130, cy - 42, 260, 84, 24), "coral", 4,
            shade=(0, -7))
    for k in range(14):
        x = cx - 118 + k * 18.1
        for y in (cy - 32, cy + 32):
            p.shape(ctx, lambda c, x=x, y=y: p.ellipse(c, x, y, 4, 4), "sun" if k % 2 else "white", 1.5)


def curtain(ctx, x, direction):
    for i in range(4):
        xx = x + direction * i * 12
        ctx.new_path()
        ctx.move_to(xx, 0)
        ctx.curve_to(xx + direction * 40, 60, xx + direction * 10, 120, xx + direction * 30, 190)
        ctx.line_to(x, 190)
        ctx.close_path()
        p.fill_stroke(ctx, "coral" if i % 2 == 0 else p.darker("coral", 0.2), 3)


def stage_front(ctx, colour, lamps=True):
    """The front of the room below the pads, where the answer boxes appear."""
    ctx.new_path()
    p.rounded_rect(ctx, -10, 806, W + 20, 200, 24)
    p.fill_stroke(ctx, colour, 3.5)
    for x in range(18, W, 44) if lamps else ():
        p.shape(ctx, lambda c, x=x: p.ellipse(c, x, 824, 6, 6), "sun", 2.0)


# --- 1: the dragon palace 용궁 --------------------------------------------------------------

def room_sea(ctx):
    sky(ctx, "#1E6FB8", "#3FB7E0", 0, 220)
    for x in (90, 260, 430):
        p.linear(ctx, x, 0, x, 220, [(0, "white", 0.35), (1, "white", 0.0)])
        ctx.new_path()
        p.polygon(ctx, [(x - 25, 0), (x + 25, 0), (x + 70, 220), (x - 70, 220)])
        ctx.fill()
    palace(ctx)
    floor_band(ctx, 176, "#F3D9A4", "#E6C585", 999)
    rng = p.seeded("room_sea")
    for i in range(60):
        x, y = rng.uniform(0, W), rng.uniform(180, 960)
        ctx.new_path()
        p.ellipse(ctx, x, y, rng.uniform(2, 4), rng.uniform(1.5, 3))
        p.fill_only(ctx, "#D8B878")
    p.line(ctx, [(0, 176), (W, 176)], "ink", 3)
    for x, s in ((-4, 1.0), (544, 1.0)):
        seaweed(ctx, x, 560, s)
    floor_pads(ctx, SCHEMES[1])
    stage_front(ctx, "#2A8FA8")
    for x in (40, 500):
        coral_branch(ctx, x, 806)
    for i in range(14):
        x, y, r = rng.uniform(10, 530), rng.uniform(30, 170), rng.uniform(4, 9)
        ctx.new_path()
        p.ellipse(ctx, x, y, r, r)
        p.set_colour(ctx, "white", 0.7)
        ctx.set_line_width(2)
        ctx.stroke()


def palace(ctx):
    base = 176
    for x0, w, h in ((40, 120, 84), (380, 120, 84), (170, 200, 116)):
        fill_rect(ctx, x0, base - h, w, h, "#FF7A7F")
        ctx.rectangle(x0, base - h, w, h)
        p.set_colour(ctx, "ink")
        ctx.set_line_width(3)
        ctx.stroke()
        for px in range(x0 + 14, x0 + w - 10, 30):
            fill_rect(ctx, px, base - h + 24, 10, h - 24, "#C8373D")
        # a palace roof with upturned eaves
        top_y, eave_y = base - h - 36, base - h + 4
        ctx.new_path()
        ctx.move_to(x0 - 30, eave_y - 14)
        ctx.curve_to(x0 - 6, eave_y, x0 + 10, eave_y - 20, x0 + w * 0.25, top_y + 8)
        ctx.line_to(x0 + w * 0.75, top_y + 8)
        ctx.curve_to(x0 + w - 10, eave_y - 20, x0 + w + 6, eave_y, x0 + w + 30, eave_y - 14)
        ctx.curve_to(x0 + w + 10, eave_y + 6, x0 + w * 0.5, eave_y + 2, x0 - 30, eave_y - 14)
        ctx.close_path()
        p.fill_stroke(ctx, "teal", 3)
        ctx.new_path()
        p.rounded_rect(ctx, x0 + w * 0.22, top_y, w * 0.56, 12, 6)
        p.fill_stroke(ctx, p.darker("teal", 0.25), 3)
        p.shape(ctx, lambda c, x0=x0, w=w, h=h: p.ellipse(c, x0 + w / 2, base - h - 42, 8, 8), "sun", 2.5)


def seaweed(ctx, x, y, s):
    for k, dx in enumerate((0, 22, -16)):
        ctx.new_path()
        ctx.move_to(x + dx, y + 240)
        for j in range(6):
            yy = y + 240 - (j + 1) * 60
            ctx.curve_to(x + dx + 26, yy + 40, x + dx - 26, yy + 20, x + dx, yy)
        p.set_colour(ctx, "ink")
        ctx.set_line_width(14)
        ctx.stroke_preserve()
        p.set_colour(ctx, "grass" if k != 1 else p.darker("grass", 0.2))
        ctx.set_line_width(8)
        ctx.stroke()


def coral_branch(ctx, x, y):
    for dx, dy, w in ((0, -60, 12), (-18, -40, 9), (18, -46, 9)):
        p.line(ctx, [(x, y), (x + dx, y + dy)], "ink", w + 5)
        p.line(ctx, [(x, y), (x + dx, y + dy)], "coral", w)


# --- 2: Egypt 이집트 ------------------------------------------------------------------------

def room_egypt(ctx):
    sky(ctx, "#FFB86B", "#FFE8A8", 0, 200)
    p.shape(ctx, lambda c: p.ellipse(c, 430, 60, 34, 34), "sun", 3)
    for x0, w, h, col in ((-40, 260, 150, "#F0B45A"), (300, 300, 170, "#E8A34C"),
                          (150, 180, 110, "#F5C06C")):
        ctx.new_path()
        p.polygon(ctx, [(x0, 180), (x0 + w / 2, 180 - h), (x0 + w, 180)])
        p.fill_stroke(ctx, col, 3)
        ctx.new_path()
        p.polygon(ctx, [(x0 + w / 2, 180 - h), (x0 + w, 180), (x0 + w / 2 + w * 0.12, 180)])
        p.fill_only(ctx, p.darker(col, 0.15))
    floor_band(ctx, 176, "#E8C27E", "#D2A862", 30)
    for row in range(0, 28):
        y = 176 + row * 30
        off = 40 if row % 2 else 0
        for x in range(off, W, 80):
            p.line(ctx, [(x, y), (x, y + 30)], "#D2A862", 2)
    p.line(ctx, [(0, 176), (W, 176)], "ink", 3)
    for x in (0, 514):
        pillar(ctx, x)
    floor_pads(ctx, SCHEMES[2])
    stage_front(ctx, "#B9783C", lamps=False)
    for x in range(30, W, 60):
        ctx.new_path()
        p.polygon(ctx, [(x - 10, 836), (x, 820), (x + 10, 836)])
        p.fill_stroke(ctx, "sun", 2)


def pillar(ctx, x):
    ctx.new_path()
    ctx.rectangle(x, 190, 26, 600)
    p.fill_stroke(ctx, "#F2D08C", 3)
    for y in range(220, 780, 70):
        p.line(ctx, [(x + 5, y), (x + 21, y)], "orange", 3)
        ctx.new_path()
        p.ellipse(ctx, x + 13, y + 30, 5, 8)
        p.fill_stroke(ctx, "teal", 2)


# --- 3: heaven 하늘나라 ---------------------------------------------------------------------

def room_heaven(ctx):
    sky(ctx, "#8FD8FF", "#E8F7FF", 0, 220)
    gate(ctx)
    for cx, cy, s in ((60, 60, 1.0), (480, 90, 0.9), (250, 30, 0.7)):
        puff_cloud(ctx, cx, cy, s)
    sky(ctx, "#F4FBFF", "#DDEFFF", 176, H)
    rng = p.seeded("room_heaven")
    for i in range(22):
        puff_cloud(ctx, rng.uniform(0, W), rng.uniform(190, 940), rng.uniform(0.7, 1.3),
                   "white", 1.0, outline=False)
    p.line(ctx, [(0, 176), (W, 176)], "#9CC8E8", 3)
    floor_pads(ctx, SCHEMES[3])
    stage_front(ctx, "#9FD0F2", lamps=False)
    for x in range(30, W, 70):
        p.sparkle(ctx, x, 828, 7, "sun", 2)


def gate(ctx):
    for x in (150, 390):
        ctx.new_path()
        ctx.rectangle(x - 14, 40, 28, 140)
        p.fill_stroke(ctx, "sun", 3)
        p.shape(ctx, lambda c, x=x: p.ellipse(c, x, 36, 18, 18), "sun", 3)
    ctx.new_path()
    ctx.move_to(164, 80)
    ctx.curve_to(220, 20, 320, 20, 376, 80)
    p.set_colour(ctx, "ink")
    ctx.set_line_width(12)
    ctx.stroke_preserve()
    p.set_colour(ctx, "sun")
    ctx.set_line_width(7)
    ctx.stroke()
    for x in range(180, 370, 22):
        p.line(ctx, [(x, 70), (x, 180)], "ink", 6)
        p.line(ctx, [(x, 70), (x, 180)], "sun", 3)


# --- 4: the Russian laboratory 러시아 연구소 -----------------------------------------------

def room_lab(ctx):
    sky(ctx, "#5E7D8C", "#87A8B5", 0, 190)
    for x in (20, 400):
        monitor(ctx, x, 40)
    for x in (170, 300):
        tank(ctx, x, 30)
    p.line(ctx, [(0, 24), (W, 24)], "ink", 11)
    p.line(ctx, [(0, 24), (W, 24)], "grey", 6)
    floor_band(ctx, 176, "#7D7A93", "#6A6780", 40, vertical=False)
    for x in range(0, W, 60):
        p.line(ctx, [(x, 176), (x, H)], "#6A6780", 2)
    for y in range(196, H, 40):
        for x in range(10, W, 60):
            ctx.new_path()
            p.ellipse(ctx, x, y, 2.5, 2.5)
            p.fill_only(ctx, "#9C99B2")
    p.line(ctx, [(0, 176), (W, 176)], "ink", 3)
    floor_pads(ctx, SCHEMES[4])
    hazard_front(ctx)


def monitor(ctx, x, y):
    ctx.new_path()
    p.rounded_rect(ctx, x, y, 120, 80, 10)
    p.fill_stroke(ctx, "#3A3F55", 3)
    ctx.new_path()
    p.rounded_rect(ctx, x + 10, y + 10, 100, 60, 6)
    p.fill_only(ctx, "#173C2E")
    pts = [(x + 14 + i * 8, y + 40 + 16 * math.sin(i * 0.9)) for i in range(12)]
    p.line(ctx, pts, "grass", 2.5)


def tank(ctx, x, y):
    ctx.new_path()
    p.rounded_rect(ctx, x, y, 70, 140, 30)
    p.fill_stroke(ctx, "#BDEBF2", 3)
    ctx.new_path()
    p.rounded_rect(ctx, x + 6, y + 50, 58, 84, 24)
    p.fill_only(ctx, "grass", 0.8)
    for k in range(4):
        ctx.new_path()
        p.ellipse(ctx, x + 22 + k * 9, y + 110 - k * 16, 4, 4)
        p.fill_only(ctx, "white", 0.8)
    for yy in (y, y + 132):
        ctx.new_path()
        p.rounded_rect(ctx, x - 6, yy - 4, 82, 14, 5)
        p.fill_stroke(ctx, "grey", 3)


def hazard_front(ctx):
    ctx.new_path()
    p.rounded_rect(ctx, -10, 806, W + 20, 200, 24)
    p.fill_stroke(ctx, "#4E4B63", 3.5)
    ctx.save()
    ctx.rectangle(0, 812, W, 22)
    ctx.clip()
    fill_rect(ctx, 0, 812, W, 22, "sun")
    for x in range(-40, W + 40, 36):
        ctx.new_path()
        p.polygon(ctx, [(x, 834), (x + 18, 834), (x + 40, 812), (x + 22, 812)])
        p.fill_only(ctx, "ink")
    ctx.restore()
    p.line(ctx, [(0, 812), (W, 812)], "ink", 3)
    p.line(ctx, [(0, 834), (W, 834)], "ink", 3)


# light tile, dark tile, rim of the left and the right pad; lamp colour of the divider
SCHEMES = [
    {"left": ("#BDEBFF", "#A3DFFA", "blue"), "right": ("#FFD3E4", "#FFC0D7", "coral"), "lamp": "sun"},
    {"left": ("#B8F0F0", "#9DE4E6", "teal"), "right": ("#FFD9E2", "#FFC6D3", "pink"), "lamp": "white",
     "tiles": "shells"},
    {"left": ("#FFEFC2", "#E9C98A", "orange"), "right": ("#FFE0C2", "#E8B88A", "coral"), "lamp": "sun",
     "tiles": "bricks"},
    {"left": ("#FFFFFF", "#E3F1FF", "sky"), "right": ("#FFFFFF", "#FFE8F1", "pink"), "lamp": "sun",
     "tiles": "marble"},
    {"left": ("#D3E6EE", "#A9C4D0", "teal"), "right": ("#F1DCCB", "#D6B79E", "orange"), "lamp": "coral",
     "tiles": "plates"},
]

ROOMS = [
    (room_studio, "보르밀"), (room_sea, "용궁"), (room_egypt, "이집트"),
    (room_heaven, "하늘나라"), (room_lab, "러시아 연구소"),
]


def draw_all(out):
    for place, (painter, name) in enumerate(ROOMS):
        surf, ctx = p.new_sheet(W, H)
        painter(ctx)
        file_name = "game_bg_%d.jpg" % place
        out.jpeg(file_name, surf)
        out.rect(file_name, 0, 0, W, H, "room of place %d \"%s\", full screen" % (place, name), WHERE)
