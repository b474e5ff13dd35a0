"""Eliminations of Egypt: the rolling boulder, the sphinx rising out of the sand and the
sand storm. Each travels up the wrong pad with its leading edge at the top of the frame.
"""
import math

import paint as p

WHERE = "CNodePlay eliminations"


# --- rock (action 2): 2 frames 312 x 338 in one row, rolling ------------------------------

def rock_frame(ctx, i):
    cx, cy, r = 156, 150, 132
    # dust puffs under the boulder, clear of the frame's bottom edge
    for k, (dx, dy, rr) in enumerate([(-90, 262, 34), (-40, 280, 40), (20, 282, 42),
                                      (80, 268, 36), (120, 246, 24), (-125, 238, 22)]):
        p.shape(ctx, lambda c, dx=dx, dy=dy, rr=rr: p.ellipse(c, cx + dx, dy, rr, rr * 0.8),
                "#F1D9A6", 3)
    pts = [(cx + r * (1 + 0.06 * math.sin(a * 5 + 1)) * math.cos(a),
            cy + r * (1 + 0.06 * math.sin(a * 5 + 1)) * math.sin(a))
           for a in [k * math.pi / 9 for k in range(18)]]
    p.shape(ctx, lambda c: p.smooth_closed(c, pts), "#B59A7A", 4.5, shade=(-14, -14),
            highlight=(cx - 60, cy - 70, 22, 12))
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(i * math.pi / 5)
    for a, ln in ((0.3, 70), (2.2, 60), (4.1, 80)):
        x0, y0 = math.cos(a) * 30, math.sin(a) * 30
        pts = [(x0, y0)]
        for k in range(3):
            a += 0.4 * (1 if k % 2 else -1)
            x0 += math.cos(a) * ln / 3
            y0 += math.sin(a) * ln / 3
            pts.append((x0, y0))
        p.line(ctx, pts, "ink", 4)
    for a in (1.2, 3.3, 5.2):
        ctx.new_path()
        p.ellipse(ctx, math.cos(a) * 80, math.sin(a) * 80, 14, 10)
        p.fill_stroke(ctx, "#9A7F62", 3)
    ctx.restore()


def draw_rock(out):
    surf, ctx = p.new_sheet(624, 338)
    p.Frames(ctx, 312, 338, 2).draw(2, rock_frame)
    out.png("eff_fail_2.png", surf)
    out.strip("eff_fail_2.png", 312, 338, 2, 2, "boulder rolling up the pad, loop 0.2 s, pulses", WHERE)


# --- sphinx (action 6): still 320 x 596, head first ---------------------------------------

def draw_sphinx(out):
    w, h = 320, 596
    surf, ctx = p.new_sheet(w, h)
    stone = "#E8BE73"
    cx = 160
    # body and paws behind the head, with a sand wave at the bottom
    p.shape(ctx, lambda c: p.rounded_rect(c, 40, 250, 240, 290, 60), stone, 4, shade=(10, -10))
    for px in (70, 250):
        p.shape(ctx, lambda c, px=px: p.rounded_rect(c, px - 34, 420, 68, 150, 30), stone, 4,
                shade=(0, -10))
        for k in (-14, 0, 14):
            p.line(ctx, [(px + k, 548), (px + k, 566)], "ink", 3)
    # headdress with blue and gold stripes
    nemes = [(cx - 150, 300), (cx - 110, 60), (cx, 14), (cx + 110, 60), (cx + 150, 300),
             (cx + 80, 330), (cx - 80, 330)]
    ctx.new_path()
    p.polygon(ctx, nemes)
    ctx.save()
    ctx.clip_preserve()
    p.set_colour(ctx, "sun")
    ctx.fill()
    for k in range(-8, 9):
        ctx.new_path()
        p.polygon(ctx, [(cx + k * 40, 0), (cx + k * 40 + 18, 0), (cx + k * 62 + 18, 340),
                        (cx + k * 62, 340)])
        p.fill_only(ctx, "blue")
    ctx.restore()
    ctx.new_path()
    p.polygon(ctx, nemes)
    p.fill_stroke(ctx, None, 4.5)
    # face
    p.shape(ctx, lambda c: p.rounded_rect(c, cx - 74, 90, 148, 190, 56), stone, 4,
            shade=(8, -8))
    for ex in (-32, 32):
        ctx.new_path()
        p.ellipse(ctx, cx + ex, 168, 16, 11)
        p.fill_stroke(ctx, "white", 3)
        ctx.new_path()
        p.ellipse(ctx, cx + ex, 169, 7, 8)
        p.fill_only(ctx, "ink")
        p.line(ctx, [(cx + ex - 18, 150), (cx + ex + 18, 152 - (6 if ex < 0 else -6))], "ink", 5)
        p.line(ctx, [(cx + ex + (14 if ex > 0 else -14), 170), (cx + ex + (30 if ex > 0 else -30), 172)],
               "blue", 4)
    p.line(ctx, [(cx, 180), (cx - 6, 214), (cx + 6, 214)], "ink", 3.5)
    p.curve(ctx, (cx - 26, 240), (cx - 10, 230), (cx + 10, 230), (cx + 26, 240), "ink", 4)
    # beard
    p.shape(ctx, lambda c: p.rounded_rect(c, cx - 16, 272, 32, 70, 12), "blue", 3.5)
    for y in range(286, 340, 14):
        p.line(ctx, [(cx - 14, y), (cx + 14, y)], "sun", 3)
    # a cobra on the brow
    p.shape(ctx, lambda c: p.ellipse(c, cx, 80, 14, 18), "sun", 3)
    ctx.new_path()
    p.ellipse(ctx, cx, 78, 4, 4)
    p.fill_only(ctx, "coral")
    out.png("eff_fail_6.png", surf)
    out.rect("eff_fail_6.png", 0, 0, w, h, "sphinx rising, still; throws the losers aside", WHERE)


# --- storm (action 7): 2 frames 320 x 300, a sand twister ---------------------------------

def storm_frame(ctx, i):
    rng = p.seeded("storm%d" % i)
    for k in range(9):
        t = k / 8
        y = 48 + t * 212  # the widest top ring and the tip stay inside the frame
        rx = 150 - t * 110
        ry = 20 - t * 10
        cx = 160 + (14 if (k + i) % 2 else -14) * t
        colour = "#E9C98A" if (k + i) % 2 == 0 else "#D8AE66"
        p.shape(ctx, lambda c, cx=cx, y=y, rx=rx, ry=ry: p.ellipse(c, cx, y, rx, ry + 10),
                colour, 3.5)
        # a swirl line along the ring, flattened like it, so it never leaves the frame
        ctx.new_path()
        ctx.save()
        ctx.translate(cx, y)
        ctx.scale(1, (ry + 10) / rx)
        ctx.arc(0, 0, rx * 0.7, math.pi * (0.1 + 0.5 * i), math.pi * (0.8 + 0.5 * i))
        ctx.restore()
        p.set_colour(ctx, "white", 0.6)
        ctx.set_line_width(3)
        ctx.stroke()
    for k in range(10):
        a = rng.uniform(0, 2 * math.pi)
        x = 160 + math.cos(a) * rng.uniform(60, 150)
        y = rng.uniform(30, 270)
        s = rng.uniform(5, 10)
        ctx.new_path()
        p.polygon(ctx, [(x - s, y), (x, y - s), (x + s, y + s * 0.3)])
        p.fill_stroke(ctx, "brown", 2.5)
    for k in range(4):
        y = 40 + k * 60
        p.line(ctx, [(10 + k * 8, y), (60 + k * 6, y - 6)], "white", 4, 0.8)
        p.line(ctx, [(310 - k * 8, y + 20), (262 - k * 6, y + 14)], "white", 4, 0.8)


def draw_storm(out):
    surf, ctx = p.new_sheet(640, 300)
    p.Frames(ctx, 320, 300, 2).draw(2, storm_frame)
    out.png("eff_fail_7.png", surf)
    out.strip("eff_fail_7.png", 320, 300, 2, 2, "sand storm twisting up the pad, loop 0.2 s", WHERE)


def draw_all(out):
    draw_rock(out)
    draw_sphinx(out)
    draw_storm(out)
