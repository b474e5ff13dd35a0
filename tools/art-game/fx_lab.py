"""Eliminations of the laboratory: the wall of fire (strongest on its left, over the wrong
pad), the press plates with their splashes, and the electric device with its bolt.
"""
import math

import paint as p

WHERE = "CNodePlay eliminations"


# --- fire (action 12): 2 frames 580 x 300 stacked; the left 300 px cover the wrong pad ------

def flame(ctx, x, base, height, width, colours, lean):
    tip = (x + lean, base - height)
    pts = [(x - width / 2, base), (x - width * 0.45, base - height * 0.45),
           (x - width * 0.15, base - height * 0.8), tip,
           (x + width * 0.3, base - height * 0.7), (x + width * 0.5, base - height * 0.35),
           (x + width / 2, base)]
    p.shape(ctx, lambda c: p.smooth_closed(c, pts), colours[0], 3.5)
    inner = [(x + (px - x) * 0.55, base - (base - py) * 0.6) for px, py in pts]
    ctx.new_path()
    p.smooth_closed(ctx, inner)
    p.fill_only(ctx, colours[1])


def fire_frame(ctx, i):
    rng = p.seeded("fire%d" % i)
    ctx.new_path()
    p.rounded_rect(ctx, -20, 170, 620, 200, 40)
    p.fill_stroke(ctx, "coral", 3.5)
    for k in range(14):
        x = 14 + k * 42 + rng.uniform(-8, 8)
        strength = 1.0 if x < 320 else max(0.3, 1 - (x - 320) / 300)
        h = (130 + rng.uniform(-20, 30)) * strength + (16 if (k + i) % 2 else 0) * strength
        flame(ctx, x, 236, h + 40, 70 * (0.6 + 0.4 * strength), ("orange", "sun"),
              rng.uniform(-14, 14) * (1 if i else -1))
    for k in range(9):
        x = 40 + k * 60 + rng.uniform(-10, 10)
        strength = 1.0 if x < 320 else max(0.3, 1 - (x - 320) / 300)
        flame(ctx, x, 290, (90 + rng.uniform(0, 30)) * strength, 60, ("coral", "orange"),
              rng.uniform(-10, 10))
    for k in range(10):
        x, y = rng.uniform(10, 330), rng.uniform(10, 120)
        p.shape(ctx, lambda c, x=x, y=y: p.ellipse(c, x, y, 5, 6), "sun", 2)


def draw_fire(out):
    surf, ctx = p.new_sheet(580, 600)
    p.Frames(ctx, 580, 300, 1).draw(2, fire_frame)
    out.png("eff_fail_12.png", surf)
    out.strip("eff_fail_12.png", 580, 300, 2, 1,
              "wall of fire, loop 0.2 s; strongest on its left, flipped when the right side loses", WHERE)


# --- press (action 13): a still 290 x 536, the crushing plate at the bottom ----------------

def draw_press(out):
    w, h = 290, 536
    surf, ctx = p.new_sheet(w, h)
    steel = "#9A98B0"
    # twin pistons coming from above
    for x in (70, 220):
        p.shape(ctx, lambda c, x=x: p.rounded_rect(c, x - 22, -20, 44, 420, 10), p.lighter(steel, 0.3),
                4, shade=(8, 0), highlight=(x - 10, 160, 4, 80))
    p.shape(ctx, lambda c: p.rounded_rect(c, 20, 340, 250, 70, 14), steel, 4, shade=(0, -8))
    for x in (44, 246):
        ctx.new_path()
        p.ellipse(ctx, x, 375, 7, 7)
        p.fill_stroke(ctx, "grey", 2.5)
    # the heavy plate with its hazard face
    p.shape(ctx, lambda c: p.rounded_rect(c, 4, 404, 282, 130, 16), "#6E6B86", 4.5,
            shade=(0, -10))
    ctx.save()
    ctx.new_path()
    p.rounded_rect(ctx, 14, 480, 262, 42, 8)
    ctx.clip_preserve()
    p.set_colour(ctx, "sun")
    ctx.fill()
    for x in range(-40, 320, 40):
        ctx.new_path()
        p.polygon(ctx, [(x, 522), (x + 20, 522), (x + 44, 480), (x + 24, 480)])
        p.fill_only(ctx, "ink")
    ctx.restore()
    ctx.new_path()
    p.rounded_rect(ctx, 14, 480, 262, 42, 8)
    p.fill_stroke(ctx, None, 3.5)
    # bolts rather than lettering: the lower copy is shown upside down
    for x in (40, 100, 190, 250):
        p.shape(ctx, lambda c, x=x: p.ellipse(c, x, 442, 8, 8), "grey", 3, highlight=(x - 2, 439, 3, 2))
    out.png("eff_fail_13.png", surf)
    out.rect("eff_fail_13.png", 0, 0, w, h,
             "press: plate at the bottom; upper copy as drawn, lower copy flipped vertically", WHERE)


def draw_splash(out):
    w, h = 200, 124
    surf, ctx = p.new_sheet(w, h)
    # bursts from the press on the right edge and flies out to the left
    for k, (x, y, r) in enumerate([(150, 62, 30), (108, 50, 24), (112, 84, 20), (70, 38, 16),
                                   (66, 90, 14), (34, 60, 12)]):
        p.shape(ctx, lambda c, x=x, y=y, r=r: p.ellipse(c, x, y, r, r * 0.85), "white", 3,
                shade=(4, -4))
    for x, y, r in ((22, 24, 7), (16, 100, 6), (46, 12, 5), (8, 62, 5)):
        p.shape(ctx, lambda c, x=x, y=y, r=r: p.ellipse(c, x, y, r, r), "sun", 2.5)
    for y in (30, 62, 94):
        p.line(ctx, [(196, y), (170, y + (62 - y) * 0.1)], "ink", 3)
    p.sparkle(ctx, 92, 66, 12, "sun", 2.5)
    out.png("eff_fail_14.png", surf)
    out.rect("eff_fail_14.png", 0, 0, w, h, "press splash flying left; flipped for the right", WHERE)


# --- electric device (action 14): 2 frames 300 x 246; the bolt leaves its bottom ----------

def device_frame(ctx, i):
    cx = 150
    p.shape(ctx, lambda c: p.rounded_rect(c, cx - 16, -10, 32, 60, 6), "grey", 3.5)
    p.shape(ctx, lambda c: p.rounded_rect(c, 30, 40, 240, 110, 24), "#5E6A8A", 4.5,
            shade=(0, -10))
    for k in range(4):
        x = 64 + k * 58
        lit = (k + i) % 2 == 0
        p.shape(ctx, lambda c, x=x: p.ellipse(c, x, 78, 12, 12), "grass" if lit else "coral", 3)
    ctx.new_path()
    p.rounded_rect(ctx, 60, 104, 180, 30, 10)
    p.fill_stroke(ctx, "#173C2E", 3)
    pts = [(68 + k * 12, 119 + 8 * math.sin(k * 1.1 + i * 2)) for k in range(14)]
    p.line(ctx, pts, "grass", 2.5)
    # coil and tip below the box
    for k in range(4):
        y = 158 + k * 16
        p.shape(ctx, lambda c, y=y, k=k: p.ellipse(c, cx, y, 46 - k * 8, 9), "orange", 3.5)
    p.shape(ctx, lambda c: p.ellipse(c, cx, 226, 16, 16), "sky", 3.5, highlight=(cx - 5, 220, 4, 3))
    for k in range(6):
        a = k * math.pi / 3 + (0.5 if i else 0)
        p.line(ctx, [(cx + math.cos(a) * 20, 226 + math.sin(a) * 16),
                     (cx + math.cos(a) * 34, 226 + math.sin(a) * 18)], "sun", 4)


def draw_device(out):
    surf, ctx = p.new_sheet(600, 246)
    p.Frames(ctx, 300, 246, 2).draw(2, device_frame)
    out.png("eff_fail_15.png", surf)
    out.strip("eff_fail_15.png", 300, 246, 2, 2, "electric device, lights blinking, loop 0.1 s", WHERE)


# --- bolt (action 14): 8 frames 160 x 500 in 2 rows of 4, from the device down to the pad ---

BOLT_REACH = [0.25, 0.55, 0.85, 1.0, 1.0, 1.0, 1.0, 1.0]
BOLT_ALPHA = [1, 1, 1, 1, 1, 0.9, 0.6, 0.3]


def bolt_frame(ctx, i):
    # one zigzag grows in frames 0-3, then two shapes flicker while the bolt fades
    rng = p.seeded("ebolt%d" % (0 if i <= 3 else i % 2))
    reach = BOLT_REACH[i]
    ctx.push_group()
    bolt_shape(ctx, rng, reach, i)
    ctx.pop_group_to_source()
    ctx.paint_with_alpha(BOLT_ALPHA[i])


def bolt_shape(ctx, rng, reach, i):
    # the device hangs over the top 60 px of the frame: the bolt leaves its tip there
    n = 8
    full = [(80, 58)] + [(80 + (rng.uniform(-40, 40) if k < n else 0), 58 + 412 * k / n)
                         for k in range(1, n + 1)]
    branches = [(k, rng.choice((-1, 1))) for k in range(2, n, 3)]
    limit = 58 + 412 * reach
    pts = cut_at(full, limit)
    width = 22 if 3 <= i <= 5 else 16
    for colour, lw in (("ink", width + 8), ("sun", width), ("white", width * 0.4)):
        p.line(ctx, pts, colour, lw)
    for k, side in branches:
        x, y = full[k]
        if y < limit:
            p.line(ctx, [(x, y), (x + side * 30, y + 30)], "sun", 6)
    if reach >= 1.0 and i < 7:
        r = 60 if i == 3 else 46
        for f, colour, a in ((1.0, "sun", 0.45), (0.6, "sun", 0.8), (0.3, "white", 1.0)):
            ctx.new_path()
            p.ellipse(ctx, 80, 470, r * f, 22 * f)
            p.fill_only(ctx, colour, a)


def cut_at(points, limit):
    """The part of a downward polyline above y = limit."""
    kept = [points[0]]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if y1 <= limit:
            kept.append((x1, y1))
            continue
        t = (limit - y0) / (y1 - y0)
        kept.append((x0 + (x1 - x0) * t, limit))
        break
    return kept


def draw_bolt(out):
    surf, ctx = p.new_sheet(640, 1000)
    p.Frames(ctx, 160, 500, 4).draw(8, bolt_frame)
    out.png("eff_fail_16.png", surf)
    out.strip("eff_fail_16.png", 160, 500, 8, 4, "electric bolt striking down, once", WHERE)


def draw_all(out):
    draw_fire(out)
    draw_press(out)
    draw_splash(out)
    draw_device(out)
    draw_bolt(out)
