"""Eliminations of the quiz studio: the wave that rises and carries the losers off, and the
hole that opens in the floor under the wrong answer pad (six frames, played once).
"""
import math

import paint as p

WHERE = "CNodePlay eliminations"


# --- wave (action 0): a still 290 x 982, its top edge is the crest that carries ------------

def wave_edge(x, t=0.0):
    return 34 + 10 * math.sin(x / 23.0 + t) + 6 * math.sin(x / 9.0 + 1.3 + t)


def draw_wave(out):
    w, h = 290, 982
    surf, ctx = p.new_sheet(w, h)
    rng = p.seeded("wave")
    body = [(x, wave_edge(x)) for x in range(0, w + 1, 6)]
    ctx.new_path()
    ctx.move_to(0, h)
    for pt in body:
        ctx.line_to(*pt)
    ctx.line_to(w, h)
    ctx.close_path()
    p.linear(ctx, 0, 0, 0, h, [(0, "#7FE0FF"), (0.25, "#3AA8FF"), (1, "#1F5FD0")])
    ctx.fill_preserve()
    p.set_colour(ctx, "ink")
    ctx.set_line_width(4)
    ctx.stroke()
    # foam of the crest: a row of white curls on the leading edge
    # a band of rolling curls just under the crest, then the foam on top of it
    for x in range(-20, w + 40, 48):
        y = wave_edge(x) + 40
        ctx.new_path()
        ctx.arc(x, y, 20, math.pi * 0.9, math.pi * 2.4)
        p.set_colour(ctx, "white", 0.8)
        ctx.set_line_width(6)
        ctx.stroke()
    foam = [(x, wave_edge(x) + 2, 24 + 6 * ((x // 30) % 2)) for x in range(-10, w + 30, 30)]
    ctx.new_path()
    for x, y, r in foam:
        p.ellipse(ctx, x, y, r, r * 0.72)
    p.set_colour(ctx, "ink")
    ctx.set_line_width(7)
    ctx.stroke_preserve()
    p.set_colour(ctx, "white")
    ctx.fill()
    for x, y, r in foam[::2]:
        ctx.new_path()
        ctx.arc(x + 4, y + 2, r * 0.45, math.pi * 0.1, math.pi * 0.9)
        p.set_colour(ctx, "sky")
        ctx.set_line_width(3)
        ctx.stroke()
    # streaks and bubbles in the body
    for i in range(26):
        x, y = rng.uniform(10, w - 40), rng.uniform(90, h - 20)
        ln = rng.uniform(30, 80)
        p.line(ctx, [(x, y), (x + ln, y)], "white", 4, 0.35)
    for i in range(30):
        x, y, r = rng.uniform(10, w - 10), rng.uniform(70, h - 10), rng.uniform(3, 9)
        ctx.new_path()
        p.ellipse(ctx, x, y, r, r)
        p.set_colour(ctx, "white", 0.6)
        ctx.set_line_width(2)
        ctx.stroke()
    out.png("eff_fail_0.png", surf)
    out.rect("eff_fail_0.png", 0, 0, w, h, "wave, still; rises with its crest on top and carries", WHERE)


# --- hole (action 1): six frames 270 x 810, the pit grows from a crack ---------------------

HOLE_CX, HOLE_CY = 135, 385
HOLE_RX, HOLE_RY = 118, 292


def hole_outline(scale, jitter):
    """Jagged rounded outline of the pit at a fraction of its full size."""
    pts = []
    n = len(jitter)
    for i in range(n):
        a = 2 * math.pi * i / n
        # a squarish superellipse so the pit fills the whole answer pad
        ca, sa = math.cos(a), math.sin(a)
        rx = HOLE_RX * scale * (abs(ca) ** 0.55) * (1 if ca >= 0 else -1)
        ry = HOLE_RY * scale * (abs(sa) ** 0.55) * (1 if sa >= 0 else -1)
        k = 1 + jitter[i] * (0.5 + 0.5 * scale)
        pts.append((HOLE_CX + rx * k, HOLE_CY + ry * k))
    return pts


def crack(ctx, rng, length):
    for i in range(7):
        a = i * 2 * math.pi / 7 + rng.uniform(-0.3, 0.3)
        pts = [(HOLE_CX, HOLE_CY)]
        x, y = HOLE_CX, HOLE_CY
        for k in range(4):
            a += rng.uniform(-0.5, 0.5)
            x += math.cos(a) * length / 4
            y += math.sin(a) * length / 4 * 2.2
            pts.append((x, y))
        p.line(ctx, pts, "ink", 5)
    p.shape(ctx, lambda c: p.ellipse(c, HOLE_CX, HOLE_CY, 14, 22), "#1B1430", 3)


def pit(ctx, scale, jitter, rng):
    pts = hole_outline(scale, jitter)
    # broken floor rim first, then the dark inside
    ctx.new_path()
    p.polygon(ctx, [((x - HOLE_CX) * 1.08 + HOLE_CX, (y - HOLE_CY) * 1.035 + HOLE_CY) for x, y in pts])
    p.fill_stroke(ctx, "brown", 3.5)
    ctx.new_path()
    p.polygon(ctx, pts)
    p.fill_only(ctx, "#3E2F66")
    # the depth in flat steps, darker towards the middle
    for k, colour in enumerate(("#2A2048", "#1B1430", "#0B0714")):
        f = 0.78 - k * 0.22
        ctx.new_path()
        p.polygon(ctx, [(HOLE_CX + (x - HOLE_CX) * f, HOLE_CY + (y - HOLE_CY) * (f + 0.04)) for x, y in pts])
        p.fill_only(ctx, colour)
    ctx.new_path()
    p.polygon(ctx, pts)
    p.set_colour(ctx, "ink")
    ctx.set_line_width(4)
    ctx.stroke()
    # swirl lines that suggest depth
    for k in range(3):
        r = scale * (0.3 + 0.22 * k)
        ctx.new_path()
        p.ellipse(ctx, HOLE_CX, HOLE_CY, HOLE_RX * r, HOLE_RY * r)
        p.set_colour(ctx, "purple", 0.35)
        ctx.set_line_width(3)
        ctx.set_dash([18, 14], k * 7)
        ctx.stroke()
        ctx.set_dash([])


def debris(ctx, rng, scale):
    for i in range(10):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(1.02, 1.15)
        x = HOLE_CX + math.cos(a) * HOLE_RX * scale * d
        y = HOLE_CY + math.sin(a) * HOLE_RY * scale * d
        s = rng.uniform(5, 10)
        ctx.new_path()
        p.polygon(ctx, [(x - s, y), (x, y - s * 0.8), (x + s, y + s * 0.2), (x, y + s * 0.7)])
        p.fill_stroke(ctx, "brown", 2.5)


def draw_hole(out):
    fw, fh, n = 270, 810, 6
    surf, ctx = p.new_sheet(fw * n, fh)
    jitter_rng = p.seeded("hole_jitter")
    jitter = [jitter_rng.uniform(-0.03, 0.03) for _ in range(72)]
    scales = [None, 0.3, 0.58, 0.82, 1.0, 1.0]

    def frame(c, i):
        rng = p.seeded("hole%d" % i)
        if scales[i] is None:
            crack(c, rng, 120)
            return
        pit(c, scales[i], jitter, rng)
        if i >= 2:
            debris(c, rng, scales[i])
    p.Frames(ctx, fw, fh, n).draw(n, frame)
    out.png("eff_fail_1.png", surf)
    out.strip("eff_fail_1.png", fw, fh, n, n, "hole opening under the wrong pad, once", WHERE)


def draw_all(out):
    draw_wave(out)
    draw_hole(out)
