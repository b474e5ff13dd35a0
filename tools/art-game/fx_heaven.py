"""Eliminations of heaven: the plane flying up the pad, the god who glides in from the right
and hurls a thunderbolt to the left, and the UFO with the beam that pulls the losers up.
"""
import math

import paint as p

WHERE = "CNodePlay eliminations"


# --- plane (action 8): 2 frames 480 x 500 in one row, seen from above, nose first ---------

def plane_frame(ctx, i):
    cx = 240
    for k in range(6):
        x = 40 + k * 80
        p.line(ctx, [(x, 300 + (k % 2) * 40), (x, 470 + (k % 2) * 20)], "white", 5, 0.7)
    # main wing
    p.shape(ctx, lambda c: p.rounded_rect(c, cx - 226, 170, 452, 92, 40), "sun", 4.5,
            shade=(0, -10))
    for sx in (-150, 150):
        ctx.new_path()
        p.ellipse(ctx, cx + sx, 216, 18, 18)
        p.fill_stroke(ctx, "coral", 3.5)
        p.sparkle(ctx, cx + sx, 216, 9, "white", 0)
    # tail wing
    p.shape(ctx, lambda c: p.rounded_rect(c, cx - 100, 400, 200, 54, 24), "sun", 4,
            shade=(0, -8))
    # fuselage
    body = [(cx, 40), (cx + 44, 110), (cx + 40, 300), (cx + 22, 470), (cx - 22, 470),
            (cx - 40, 300), (cx - 44, 110)]
    p.shape(ctx, lambda c: p.smooth_closed(c, body), "coral", 4.5, shade=(8, 0),
            highlight=(cx - 18, 150, 7, 30))
    p.shape(ctx, lambda c: p.rounded_rect(c, cx - 10, 420, 20, 70, 8), "coral", 4)
    p.shape(ctx, lambda c: p.ellipse(c, cx, 150, 24, 34), "sky", 4,
            highlight=(cx - 8, 136, 6, 10))
    # nose and propeller: the blades turn between the frames
    p.shape(ctx, lambda c: p.ellipse(c, cx, 46, 20, 16), "white", 4)
    ctx.save()
    ctx.translate(cx, 36)
    ctx.scale(1, 0.35)
    ctx.rotate(i * math.pi / 2 + math.pi / 4)
    for side in (1, -1):
        ctx.new_path()
        p.ellipse(ctx, side * 54, 0, 50, 12)
        p.fill_stroke(ctx, "#5A4F7A", 4)
    ctx.restore()
    ctx.new_path()
    p.ellipse(ctx, cx, 34, 110, 20)
    p.set_colour(ctx, "white", 0.35)
    ctx.fill()


def draw_plane(out):
    surf, ctx = p.new_sheet(960, 500)
    p.Frames(ctx, 480, 500, 2).draw(2, plane_frame)
    out.png("eff_fail_8.png", surf)
    out.strip("eff_fail_8.png", 480, 500, 2, 2, "plane flying up the pad, loop 0.2 s", WHERE)


# --- god (action 9): 4 frames 492 x 688 in 2 rows; frame 0 is also the gliding still ------

def bolt_path(ctx, x0, y0, x1, y1, width, seed):
    rng = p.seeded("bolt%s" % seed)
    n = 6
    pts = []
    for k in range(n + 1):
        t = k / n
        jx = 0 if k in (0, n) else rng.uniform(-1, 1) * width * 1.2
        pts.append((x0 + (x1 - x0) * t + jx, y0 + (y1 - y0) * t))
    left = [(x - width * 0.5, y) for x, y in pts]
    right = [(x + width * 0.5, y) for x, y in reversed(pts)]
    ctx.new_path()
    p.polygon(ctx, left + right)


def god_cloud(ctx):
    # the lowest puffs end above the frame's bottom edge, so the cloud is round below too
    puffs = [(150, 606, 70), (240, 586, 80), (340, 596, 80), (420, 616, 60), (200, 636, 60),
             (300, 641, 60), (390, 646, 45), (100, 636, 40)]
    ctx.new_path()
    for x, y, r in puffs:
        p.ellipse(ctx, x, y, r, r * 0.6)
    p.set_colour(ctx, "ink")
    ctx.set_line_width(8)
    ctx.stroke_preserve()
    p.set_colour(ctx, "white")
    ctx.fill()
    for x, y, r in puffs[:4]:
        ctx.new_path()
        p.ellipse(ctx, x + r * 0.2, y + r * 0.3, r * 0.6, r * 0.2)
        p.fill_only(ctx, "#DDEBFA")


def god_body(ctx, arm_angle, glow, holding=True):
    cx = 300
    ctx.save()
    ctx.translate(0, 40)
    # robe
    robe = [(cx - 90, 300), (cx + 90, 300), (cx + 120, 590), (cx - 120, 590)]
    p.shape(ctx, lambda c: p.polygon(c, robe), "white", 4.5, shade=(12, 0))
    ctx.new_path()
    p.polygon(ctx, [(cx + 70, 300), (cx + 96, 300), (cx - 60, 590), (cx - 90, 590)])
    p.fill_stroke(ctx, "sun", 3)
    # far arm resting
    p.shape(ctx, lambda c: p.rounded_rect(c, cx + 60, 310, 46, 150, 22), "#FFD9B8", 4)
    # head, hair and beard
    p.shape(ctx, lambda c: p.ellipse(c, cx, 200, 78, 84), "white", 4.5, shade=(6, -6))
    p.shape(ctx, lambda c: p.ellipse(c, cx - 6, 190, 54, 58), "#FFD9B8", 4, shade=(5, -5))
    beard = [(cx - 60, 210), (cx - 40, 320), (cx, 360), (cx + 40, 320), (cx + 56, 210),
             (cx + 10, 240), (cx - 20, 240)]
    p.shape(ctx, lambda c: p.smooth_closed(c, beard), "white", 4.5, shade=(6, -4))
    for ex in (-30, 10):
        ctx.new_path()
        p.ellipse(ctx, cx + ex, 186, 6, 8)
        p.fill_only(ctx, "ink")
        p.line(ctx, [(cx + ex - 12, 170), (cx + ex + 10, 176)], "ink", 6)
    p.curve(ctx, (cx - 34, 232), (cx - 24, 242), (cx - 4, 242), (cx + 6, 232), "ink", 4)
    # laurel
    for k in range(6):
        a = math.pi + k * 0.32
        x, y = cx - 6 + math.cos(a) * 60, 150 + math.sin(a) * 34
        ctx.new_path()
        p.ellipse(ctx, x, y, 12, 7)
        p.fill_stroke(ctx, "grass", 2.5)
    # throwing arm, turning about the shoulder
    ctx.save()
    ctx.translate(cx - 70, 320)
    ctx.rotate(arm_angle)
    p.shape(ctx, lambda c: p.rounded_rect(c, -24, -170, 48, 180, 24), "#FFD9B8", 4,
            shade=(6, 0))
    p.shape(ctx, lambda c: p.ellipse(c, 0, -172, 30, 28), "#FFD9B8", 4)
    if glow:
        for r, alpha in ((70, 0.35), (48, 0.6)):
            ctx.new_path()
            p.ellipse(ctx, 0, -225, r, r)
            p.fill_only(ctx, "sun", alpha)
    if holding:
        bolt_path(ctx, 12, -290, -8, -165, 24, "hand")
        p.fill_stroke(ctx, "sun", 4)
    ctx.restore()
    ctx.restore()


SHOULDER = (230, 360)
ARM = 172
THROW_ANGLE = -1.3


# where the thunderbolt strikes, in the frame: far enough inside that the flash and its rays
# (70 px across, 50 px up and down) stay whole within the 492 x 688 cell
IMPACT = (80, 630)


def god_frame(ctx, i):
    """Raised bolt (also the still while gliding), wind-up, throw, hit."""
    god_cloud(ctx)
    if i == 0:
        god_body(ctx, -0.25, False)
        return
    if i == 1:
        god_body(ctx, -0.02, True)
        return
    god_body(ctx, THROW_ANGLE, False, holding=False)
    hand = (SHOULDER[0] + ARM * math.sin(THROW_ANGLE), SHOULDER[1] - ARM * math.cos(THROW_ANGLE))
    # the thunderbolt flies from the hand down to the left, towards the other pad
    hit_x, hit_y = IMPACT
    bolt_path(ctx, hand[0], hand[1], hit_x, hit_y, 40 if i == 3 else 28, "throw%d" % i)
    p.fill_stroke(ctx, "sun", 4.5)
    if i == 3:
        for k in range(8):
            a = k * math.pi / 4
            p.line(ctx, [(hit_x + math.cos(a) * 30, hit_y + math.sin(a) * 24),
                         (hit_x + math.cos(a) * 70, hit_y + math.sin(a) * 50)], "sun", 8)
        p.shape(ctx, lambda c: p.ellipse(c, hit_x, hit_y, 36, 28), "white", 4)


def draw_god(out):
    surf, ctx = p.new_sheet(984, 1376)
    p.Frames(ctx, 492, 688, 2).draw(4, god_frame)
    out.png("eff_fail_9.png", surf)
    out.rect("eff_fail_9.png", 0, 0, 492, 688,
             "god gliding in, still; stands on the right and faces left, flipped for the other side", WHERE)
    out.strip("eff_fail_9.png", 492, 688, 4, 2, "god hurling the thunderbolt, once", WHERE)


# --- UFO (action 10): 2 frames 368 x 300; the beam hangs from (184, 200) of the frame ------

def ufo_frame(ctx, i):
    cx = 184
    ctx.translate(0, 46)
    p.shape(ctx, lambda c: p.ellipse(c, cx, 140, 70, 62), "sky", 4,
            highlight=(cx - 30, 112, 16, 12))
    ctx.new_path()
    p.ellipse(ctx, cx, 134, 26, 24)
    p.fill_stroke(ctx, "grass", 3.5)
    for ex in (-10, 10):
        ctx.new_path()
        p.ellipse(ctx, cx + ex, 130, 6, 8)
        p.fill_only(ctx, "ink")
    p.shape(ctx, lambda c: p.ellipse(c, cx, 190, 176, 46), "grey", 4.5, shade=(0, -10))
    p.shape(ctx, lambda c: p.ellipse(c, cx, 178, 150, 24), p.lighter("grey", 0.4), 3.5)
    for k in range(7):
        x = cx - 138 + k * 46
        lit = (k + i) % 2 == 0
        p.shape(ctx, lambda c, x=x: p.ellipse(c, x, 200 + abs(k - 3) * -2, 11, 9),
                "sun" if lit else "coral", 3)
    p.shape(ctx, lambda c: p.ellipse(c, cx, 226, 46, 16), "#5A4F7A", 4)


def draw_ufo(out):
    surf, ctx = p.new_sheet(736, 300)
    p.Frames(ctx, 368, 300, 2).draw(2, ufo_frame)
    out.png("eff_fail_10.png", surf)
    out.strip("eff_fail_10.png", 368, 300, 2, 2, "UFO, lights blinking, loop 0.1 s", WHERE)


def draw_beam(out):
    w, h = 376, 874
    surf, ctx = p.new_sheet(w, h)
    cone = [(w / 2 - 60, 0), (w / 2 + 60, 0), (w - 4, h - 30), (4, h - 30)]
    ctx.new_path()
    p.polygon(ctx, cone)
    p.linear(ctx, 0, 0, w, 0, [(0, "#B6FF9E"), (0.5, "#F4FFD0"), (1, "#B6FF9E")])
    ctx.fill()
    ctx.new_path()
    p.ellipse(ctx, w / 2, h - 30, w / 2 - 4, 26)
    p.fill_only(ctx, "#E9FFB8")
    for k in range(8):
        t = (k + 1) / 9
        y = t * (h - 30)
        half = 60 + (w / 2 - 64) * t
        ctx.new_path()
        p.ellipse(ctx, w / 2, y, half, 8 + 16 * t)
        p.set_colour(ctx, "white")
        ctx.set_line_width(6)
        ctx.stroke()
    out.png("eff_fail_11.png", surf)
    out.rect("eff_fail_11.png", 0, 0, w, h, "UFO beam, still, shown faint behind the UFO", WHERE)


def draw_all(out):
    draw_plane(out)
    draw_god(out)
    draw_ufo(out)
    draw_beam(out)
