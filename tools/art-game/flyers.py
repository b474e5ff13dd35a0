"""Decorations that cross the room at every quiz start: two per place (places 1 to 4).
Object 0 flies right to left as drawn; object 1 is mirrored and flies left to right, so both
are drawn facing left. Each stays under 228 px wide so it starts and ends off screen.
"""
import math

import paint as p

WHERE = "CNodeBgAni"


def eye(ctx, x, y, r):
    p.shape(ctx, lambda c: p.ellipse(c, x, y, r, r), "white", 2.5)
    ctx.new_path()
    p.ellipse(ctx, x - r * 0.3, y, r * 0.5, r * 0.55)
    p.fill_only(ctx, "ink")


def speed_lines(ctx, x, ys, length):
    """Short trails behind a flyer; they end before the picture's edge, or they look cut."""
    for y in ys:
        p.line(ctx, [(x, y), (x + length, y)], "white", 4, 0.8)


# --- dragon palace ---------------------------------------------------------------------------

def fish(ctx):
    speed_lines(ctx, 150, (40, 70), 14)
    ctx.new_path()
    p.polygon(ctx, [(112, 55), (150, 24), (142, 55), (150, 88)])
    p.fill_stroke(ctx, "orange", 3)
    body = [(14, 56), (50, 22), (100, 30), (122, 56), (100, 82), (50, 90)]
    p.shape(ctx, lambda c: p.smooth_closed(c, body), "orange", 3.5, shade=(0, -6),
            highlight=(46, 38, 10, 5))
    for x in (58, 88):
        ctx.new_path()
        ctx.move_to(x, 26)
        ctx.curve_to(x - 8, 45, x - 8, 70, x, 88)
        ctx.line_to(x + 10, 86)
        ctx.curve_to(x + 2, 70, x + 2, 45, x + 10, 26)
        ctx.close_path()
        p.fill_stroke(ctx, "white", 2.5)
    eye(ctx, 36, 50, 8)
    p.curve(ctx, (16, 64), (20, 68), (26, 68), (30, 64), "ink", 2.5)


def turtle(ctx):
    speed_lines(ctx, 166, (50, 80), 16)
    for fx, fy, a in ((52, 22, -0.5), (120, 20, -0.3), (52, 106, 0.5), (120, 104, 0.3)):
        ctx.save()
        ctx.translate(fx, fy)
        ctx.rotate(a)
        ctx.new_path()
        p.ellipse(ctx, 0, 0, 26, 11)
        p.fill_stroke(ctx, "grass", 3)
        ctx.restore()
    p.shape(ctx, lambda c: p.ellipse(c, 30, 62, 26, 20), "grass", 3.5, shade=(0, -4))
    eye(ctx, 22, 56, 7)
    p.shape(ctx, lambda c: p.ellipse(c, 98, 63, 62, 44), "teal", 4, shade=(0, -8),
            highlight=(80, 36, 14, 6))
    for cx, cy in ((98, 63), (68, 56), (128, 56), (84, 86), (114, 86)):
        ctx.new_path()
        p.polygon(ctx, [(cx + 12 * math.cos(a), cy + 10 * math.sin(a))
                        for a in [k * math.pi / 3 for k in range(6)]])
        p.fill_stroke(ctx, p.lighter("teal", 0.3), 2.5)


# --- Egypt -----------------------------------------------------------------------------------

def falcon(ctx):
    speed_lines(ctx, 150, (60, 84), 22)
    ctx.new_path()
    p.polygon(ctx, [(118, 60), (160, 44), (156, 66), (164, 82)])
    p.fill_stroke(ctx, "brown", 3)
    ctx.new_path()
    p.polygon(ctx, [(70, 54), (100, 6), (136, 14), (110, 58)])
    p.fill_stroke(ctx, p.darker("brown", 0.15), 3.5)
    body = [(26, 56), (50, 42), (100, 48), (126, 64), (96, 80), (48, 76)]
    p.shape(ctx, lambda c: p.smooth_closed(c, body), "brown", 3.5, shade=(0, -5))
    p.shape(ctx, lambda c: p.ellipse(c, 34, 54, 20, 17), "cream", 3.5)
    ctx.new_path()
    p.polygon(ctx, [(16, 52), (4, 60), (18, 62)])
    p.fill_stroke(ctx, "sun", 2.5)
    eye(ctx, 32, 50, 6)
    p.line(ctx, [(36, 56), (44, 70)], "ink", 3)
    ctx.new_path()
    p.polygon(ctx, [(64, 62), (110, 96), (132, 92), (104, 64)])
    p.fill_stroke(ctx, p.darker("brown", 0.1), 3.5)


def carpet(ctx):
    speed_lines(ctx, 182, (52, 78), 26)
    wave = [(10 + k * 10, 70 + 8 * math.sin(k * 0.9)) for k in range(17)]
    under = [(x + 4, y + 22) for x, y in reversed(wave)]
    ctx.new_path()
    p.polygon(ctx, wave + under)
    p.fill_stroke(ctx, "coral", 3.5)
    for x, y in wave[1:-1:2]:
        ctx.new_path()
        p.ellipse(ctx, x + 2, y + 11, 3.5, 3.5)
        p.fill_only(ctx, "sun")
    for k in range(0, 17, 3):
        x, y = wave[k][0] + 4, wave[k][1] + 22
        p.line(ctx, [(x, y), (x - 2, y + 6)], "sun", 3)
    # a tiny cat rides it
    p.shape(ctx, lambda c: p.ellipse(c, 86, 52, 22, 18), "sun", 3.5, shade=(0, -4))
    for ex in (-12, 10):
        ctx.new_path()
        p.polygon(ctx, [(86 + ex - 6, 40), (86 + ex, 26), (86 + ex + 8, 40)])
        p.fill_stroke(ctx, "sun", 3)
    eye(ctx, 78, 50, 5)
    eye(ctx, 94, 50, 5)
    p.line(ctx, [(108, 60), (128, 46), (134, 36)], "ink", 7)
    p.line(ctx, [(108, 60), (128, 46), (134, 36)], "sun", 3.5)


# --- heaven ----------------------------------------------------------------------------------

def angel(ctx):
    speed_lines(ctx, 150, (58, 90), 22)
    for dx, a in ((86, -0.5), (100, -0.2)):
        ctx.save()
        ctx.translate(dx, 52)
        ctx.rotate(a)
        ctx.new_path()
        p.ellipse(ctx, 20, -14, 30, 18)
        p.fill_stroke(ctx, "white", 3.5)
        ctx.restore()
    p.shape(ctx, lambda c: p.rounded_rect(c, 52, 54, 56, 40, 18), "sky", 3.5, shade=(0, -5))
    p.shape(ctx, lambda c: p.ellipse(c, 50, 48, 26, 25), "#FFE0C4", 3.5, shade=(4, -4))
    ctx.new_path()
    p.ellipse(ctx, 50, 16, 20, 6)
    p.set_colour(ctx, "ink")
    ctx.set_line_width(7)
    ctx.stroke_preserve()
    p.set_colour(ctx, "sun")
    ctx.set_line_width(3.5)
    ctx.stroke()
    for ex in (40, 56):
        ctx.new_path()
        p.ellipse(ctx, ex, 46, 3, 4)
        p.fill_only(ctx, "ink")
    p.curve(ctx, (42, 58), (46, 63), (52, 63), (56, 58), "ink", 2.5)
    for cx in (36, 64):
        ctx.new_path()
        p.ellipse(ctx, cx, 54, 5, 3)
        p.fill_only(ctx, "pink")


def dove(ctx):
    speed_lines(ctx, 140, (50, 76), 22)
    ctx.new_path()
    p.polygon(ctx, [(104, 56), (140, 40), (132, 62), (142, 80)])
    p.fill_stroke(ctx, "white", 3)
    body = [(24, 54), (44, 42), (96, 48), (112, 62), (88, 76), (44, 72)]
    p.shape(ctx, lambda c: p.smooth_closed(c, body), "white", 3.5, shade=(0, -5))
    ctx.new_path()
    p.polygon(ctx, [(56, 50), (80, 4), (108, 12), (92, 54)])
    p.fill_stroke(ctx, "white", 3.5)
    ctx.new_path()
    p.polygon(ctx, [(18, 50), (6, 56), (18, 58)])
    p.fill_stroke(ctx, "orange", 2.5)
    eye(ctx, 30, 50, 5)
    p.line(ctx, [(8, 58), (0, 70)], "grass", 4)
    ctx.new_path()
    p.ellipse(ctx, 0, 72, 6, 4)
    p.fill_stroke(ctx, "grass", 2)


# --- laboratory ------------------------------------------------------------------------------

def drone(ctx):
    for x in (26, 134):
        p.line(ctx, [(x, 36), (x, 50)], "ink", 4)
        ctx.new_path()
        p.ellipse(ctx, x, 32, 28, 6)
        p.fill_stroke(ctx, "grey", 3)
    p.line(ctx, [(26, 52), (134, 52)], "ink", 8)
    p.line(ctx, [(26, 52), (134, 52)], "grey", 4)
    p.shape(ctx, lambda c: p.rounded_rect(c, 48, 42, 64, 44, 16), "#5E6A8A", 3.5, shade=(0, -6))
    p.shape(ctx, lambda c: p.ellipse(c, 66, 64, 12, 12), "sky", 3, highlight=(62, 60, 3, 3))
    ctx.new_path()
    p.ellipse(ctx, 100, 54, 4, 4)
    p.fill_only(ctx, "coral")
    p.line(ctx, [(80, 86), (80, 100)], "ink", 3)
    p.shape(ctx, lambda c: p.rounded_rect(c, 66, 98, 28, 20, 5), "sun", 3)


def rocket(ctx):
    for k, (y, ln) in enumerate(((46, 40), (60, 56), (74, 40))):
        flame_pts = [(150, y - 8), (150 + ln, y), (150, y + 8)]
        ctx.new_path()
        p.polygon(ctx, flame_pts)
        p.fill_stroke(ctx, "orange" if k != 1 else "sun", 3)
    body = [(14, 60), (40, 40), (140, 40), (150, 50), (150, 70), (140, 80), (40, 80)]
    p.shape(ctx, lambda c: p.smooth_closed(c, body), "white", 3.5, shade=(0, -6),
            highlight=(62, 48, 20, 3))
    ctx.new_path()
    p.polygon(ctx, [(14, 60), (40, 42), (46, 60), (40, 78)])
    p.fill_stroke(ctx, "coral", 3)
    for dy in (-1, 1):
        ctx.new_path()
        p.polygon(ctx, [(112, 60 + dy * 18), (150, 60 + dy * 42), (150, 60 + dy * 18)])
        p.fill_stroke(ctx, "coral", 3)
    p.shape(ctx, lambda c: p.ellipse(c, 80, 60, 12, 12), "sky", 3, highlight=(76, 56, 3, 3))


FLYERS = [
    (1, 0, fish, (180, 112)), (1, 1, turtle, (200, 130)),
    (2, 0, falcon, (184, 104)), (2, 1, carpet, (220, 106)),
    (3, 0, angel, (184, 104)), (3, 1, dove, (174, 90)),
    (4, 0, drone, (176, 124)), (4, 1, rocket, (222, 120)),
]


# drawings that reach low sit higher in their picture, so nothing touches its bottom edge
LIFT = {carpet: 8, drone: 4}


def draw_all(out):
    for place, index, painter, (w, h) in FLYERS:
        surf, ctx = p.new_sheet(w, h)
        ctx.translate(8, 4 - LIFT.get(painter, 0))
        painter(ctx)
        name = "bg%d_obj_%d.png" % (place, index)
        out.png(name, surf)
        use = ("objects 0 and 2, right to left" if index == 0
               else "object 1, mirrored, left to right") + ", whole picture"
        out.rect(name, 0, 0, w, h, use, WHERE)
