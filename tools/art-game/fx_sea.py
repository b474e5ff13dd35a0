"""Eliminations of the dragon palace: the octopus sweeping up the right pad (flipped for the
left one), the lava flood whose crest carries, and the shark swimming up the pad.
All of them travel upward, so their leading edge is at the top of each frame.
"""
import math

import paint as p

WHERE = "CNodePlay eliminations"


# --- octopus (action 3): 2 frames 400 x 188 stacked ---------------------------------------

def tentacle(ctx, root, angle, length, wiggle, width, colour):
    pts = []
    x, y = root
    for k in range(9):
        t = k / 8
        a = angle + wiggle * math.sin(t * 3.2)
        x += math.cos(a) * length / 8
        y += math.sin(a) * length / 8
        pts.append((x, y))
    ctx.new_path()
    ctx.move_to(*root)
    for pt in pts:
        ctx.line_to(*pt)
    p.set_colour(ctx, "ink")
    ctx.set_line_width(width + 6)
    ctx.stroke_preserve()
    p.set_colour(ctx, colour)
    ctx.set_line_width(width)
    ctx.stroke()
    for k in range(2, 8, 2):
        sx, sy = pts[k]
        ctx.new_path()
        p.ellipse(ctx, sx, sy + width * 0.15, width * 0.22, width * 0.22)
        p.fill_only(ctx, "pink")


def octopus_frame(ctx, i):
    colour = "purple"
    cx, cy = 232, 62
    sway = 0.3 if i == 0 else -0.3
    # the longest arms end well inside the frame: the frame's edges show over the pads
    for k, (ang, ln) in enumerate([(3.05, 150), (2.8, 136), (2.45, 90), (2.0, 60),
                                    (1.15, 60), (0.7, 90), (0.35, 112), (0.1, 104)]):
        tentacle(ctx, (cx + (k - 3.5) * 9, cy + 34), ang, ln, sway * (1 if k % 2 else -1), 16,
                 p.darker(colour, 0.1))
    p.shape(ctx, lambda c: p.ellipse(c, cx, cy, 64, 56), colour, 4, shade=(-8, -8),
            highlight=(cx - 26, cy - 30, 14, 9))
    for ex in (-24, 22):
        p.shape(ctx, lambda c, ex=ex: p.ellipse(c, cx + ex, cy + 6, 15, 17), "white", 3)
        ctx.new_path()
        p.ellipse(ctx, cx + ex - 6, cy + 8 + (2 if i else -2), 7, 8)
        p.fill_only(ctx, "ink")
    p.line(ctx, [(cx - 40, cy - 18), (cx - 12, cy - 8)], "ink", 4)
    p.line(ctx, [(cx + 40, cy - 18), (cx + 12, cy - 8)], "ink", 4)
    ctx.new_path()
    p.ellipse(ctx, cx, cy + 34, 10, 7 if i else 5)
    p.fill_stroke(ctx, "coral", 3)


def draw_octopus(out):
    surf, ctx = p.new_sheet(400, 376)
    p.Frames(ctx, 400, 188, 1).draw(2, octopus_frame)
    out.png("eff_fail_3.png", surf)
    out.strip("eff_fail_3.png", 400, 188, 2, 1,
              "octopus rising, loop 0.2 s; drawn for the right pad, flipped for the left", WHERE)


# --- lava (action 4): still 290 x 982 with a bubbling crest --------------------------------

def draw_lava(out):
    w, h = 290, 982
    surf, ctx = p.new_sheet(w, h)
    rng = p.seeded("lava")
    edge = [(x, 30 + 9 * math.sin(x / 19.0) + 5 * math.sin(x / 7.0)) for x in range(0, w + 1, 5)]
    ctx.new_path()
    ctx.move_to(0, h)
    for pt in edge:
        ctx.line_to(*pt)
    ctx.line_to(w, h)
    ctx.close_path()
    p.linear(ctx, 0, 0, 0, h, [(0, "sun"), (0.08, "orange"), (0.5, "coral"), (1, "#B8283A")])
    ctx.fill_preserve()
    p.set_colour(ctx, "ink")
    ctx.set_line_width(4)
    ctx.stroke()
    for x in range(6, w, 30):
        y = 30 + 9 * math.sin(x / 19.0) + 5 * math.sin(x / 7.0)
        p.shape(ctx, lambda c, x=x, y=y: p.ellipse(c, x + 8, y - 2, 13, 10), "sun", 3)
    for i in range(8):
        x, y = rng.uniform(20, w - 20), rng.uniform(-2, 16)
        p.shape(ctx, lambda c, x=x, y=y: p.ellipse(c, x, y, 5, 5), "sun", 2)
    # cooled crust plates and glowing cracks in the body
    for i in range(22):
        x, y = rng.uniform(0, w), rng.uniform(120, h)
        pts = [(x + 26 * math.cos(a) * rng.uniform(0.7, 1.1), y + 14 * math.sin(a) * rng.uniform(0.7, 1.1))
               for a in [k * math.pi / 3 for k in range(6)]]
        ctx.new_path()
        p.smooth_closed(ctx, pts)
        p.fill_stroke(ctx, "#9E2436", 2.5)
    for i in range(20):
        x, y, r = rng.uniform(10, w - 10), rng.uniform(70, h - 20), rng.uniform(4, 10)
        p.shape(ctx, lambda c, x=x, y=y, r=r: p.ellipse(c, x, y, r, r), "sun", 2.5)
    out.png("eff_fail_4.png", surf)
    out.rect("eff_fail_4.png", 0, 0, w, h, "lava flood, still; rises with its crest on top and carries", WHERE)


# --- shark (action 5): 4 frames 368 x 636 in one row, seen from above, nose first -----------

def shark_frame(ctx, i):
    sway = [0.0, 0.12, 0.0, -0.12][i]
    cx = 184
    body = "#6F8FB8"
    # water wake around the shark; the lowest ripple ends above the frame's bottom edge
    for k in range(5):
        y = 40 + k * 100
        ctx.new_path()
        ctx.arc(cx, y + 30, 120 + k * 8, math.pi * 0.15, math.pi * 0.85)
        p.set_colour(ctx, "white", 0.5)
        ctx.set_line_width(5)
        ctx.stroke()
    ctx.save()
    ctx.translate(cx, 300)
    ctx.rotate(sway * 0.4)
    ctx.translate(-cx, -300)
    # tail swings against the body
    ctx.save()
    ctx.translate(cx, 470)
    ctx.rotate(-sway * 2.5)
    ctx.new_path()
    p.polygon(ctx, [(0, -10), (-70, 130), (0, 100), (70, 130)])
    p.fill_stroke(ctx, body, 4)
    ctx.restore()
    for side in (-1, 1):
        ctx.new_path()
        p.polygon(ctx, [(cx + side * 50, 220), (cx + side * 170, 330), (cx + side * 60, 300)])
        p.fill_stroke(ctx, p.darker(body, 0.15), 4)
    body_pts = [(cx, 10), (cx + 62, 80), (cx + 74, 200), (cx + 52, 360), (cx + 16, 480),
                (cx - 16, 480), (cx - 52, 360), (cx - 74, 200), (cx - 62, 80)]
    p.shape(ctx, lambda c: p.smooth_closed(c, body_pts), body, 4, shade=(10, 0),
            highlight=(cx - 30, 110, 10, 40))
    ctx.new_path()
    p.polygon(ctx, [(cx, 190), (cx + 18, 300), (cx, 330), (cx - 18, 300)])
    p.fill_stroke(ctx, p.darker(body, 0.3), 3)
    # open jaws at the top, teeth pointing in
    ctx.new_path()
    p.ellipse(ctx, cx, 62, 44, 30)
    p.fill_stroke(ctx, "#7A1E3A", 4)
    for k in range(7):
        tx = cx - 36 + k * 12
        ctx.new_path()
        p.polygon(ctx, [(tx - 5, 44), (tx + 5, 44), (tx, 58)])
        p.fill_stroke(ctx, "white", 2)
        ctx.new_path()
        p.polygon(ctx, [(tx - 5, 84), (tx + 5, 84), (tx, 70)])
        p.fill_stroke(ctx, "white", 2)
    for ex in (-40, 40):
        p.shape(ctx, lambda c, ex=ex: p.ellipse(c, cx + ex, 108, 10, 10), "white", 3)
        ctx.new_path()
        p.ellipse(ctx, cx + ex, 110, 5, 5)
        p.fill_only(ctx, "ink")
    ctx.restore()


def draw_shark(out):
    surf, ctx = p.new_sheet(368 * 4, 636)
    p.Frames(ctx, 368, 636, 4).draw(4, shark_frame)
    out.png("eff_fail_5.png", surf)
    out.strip("eff_fail_5.png", 368, 636, 4, 4, "shark swimming up the pad, loop 0.2 s", WHERE)


def draw_all(out):
    draw_octopus(out)
    draw_lava(out)
    draw_shark(out)
