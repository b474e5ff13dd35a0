# The one drawing routine behind every frame: a character's look (data) plus a pose gives the
# figure, painted back to front. Per-character parts come from the parts registry by name.
import math

from . import palette as P
from . import faces, parts
from .body import Body
from .pen import Pen


def draw_character(ctx, look, pose):
    pen = Pen(ctx)
    body = Body(look, pose)
    _shadow(pen, body)
    if look.get("figure") == "snake":
        parts.draw_snake(pen, body)
        return
    _layer(pen, body, "back")
    _legs(pen, body)
    _torso(pen, body)
    _layer(pen, body, "torso")
    front_arms = pose.get("arms_front", False)
    if not front_arms:
        _arms(pen, body)
        _layer(pen, body, "hand")
    _layer(pen, body, "head_back")
    _head(pen, body)
    _layer(pen, body, "head_paint")
    faces.draw_face(pen, body)
    _layer(pen, body, "face")
    _layer(pen, body, "head")
    if front_arms:
        _arms(pen, body)
        _layer(pen, body, "hand")
    _marks(pen, body)
    _layer(pen, body, "fx")


def _layer(pen, body, layer):
    for item in body.look.get("parts", ()):
        name, opts = (item, {}) if isinstance(item, str) else item
        part_layer, fn = parts.REGISTRY[name]
        if part_layer == layer:
            fn(pen, body, **opts)


def _shadow(pen, body):
    pen.fill(pen.ellipse_path(60, 193, 25, 5), (0, 0, 0), P.SHADOW_ALPHA)


def _marks(pen, body):
    pose = body.pose
    if "sweat" in pose:
        faces.draw_sweat(pen, body, pose["sweat"])
    if pose.get("tears"):
        faces.draw_tears(pen, body)


# --- head -----------------------------------------------------------------------------------
def head_path(pen, body):
    shape = body.look.get("head", "round")
    return HEADS[shape](pen, body)


def _head(pen, body):
    look = body.look
    colour = look.get("head_colour", look.get("skin", P.SKIN))
    hl = (body.hx - body.hrx * 0.45, body.hy - body.hry * 0.55, body.hrx * 0.22)
    pen.shape(head_path(pen, body), colour, highlight=hl)


def _round_head(pen, body):
    return pen.ellipse_path(body.hx, body.hy, body.hrx, body.hry)


def _heart_head(pen, body):
    x, y, rx, ry = body.hx, body.hy, body.hrx, body.hry

    def build(c):
        c.move_to(x, y + ry * 1.05)
        c.curve_to(x - rx * 0.9, y + ry * 0.45, x - rx * 1.25, y - ry * 0.25, x - rx * 0.95, y - ry * 0.75)
        c.curve_to(x - rx * 0.6, y - ry * 1.2, x - rx * 0.05, y - ry * 1.0, x, y - ry * 0.55)
        c.curve_to(x + rx * 0.05, y - ry * 1.0, x + rx * 0.6, y - ry * 1.2, x + rx * 0.95, y - ry * 0.75)
        c.curve_to(x + rx * 1.25, y - ry * 0.25, x + rx * 0.9, y + ry * 0.45, x, y + ry * 1.05)
        c.close_path()
    return build


def _star_head(pen, body):
    pts = []
    for i in range(10):
        ang = -math.pi / 2 + i * math.pi / 5
        r = (body.hrx * 1.18) if i % 2 == 0 else body.hrx * 0.72
        pts.append((body.hx + math.cos(ang) * r, body.hy + 6 + math.sin(ang) * r))
    return pen.smooth_path(_round_corners(pts))


def _round_corners(pts):
    """Pull each star point in a little so the smooth curve stays star-like but soft."""
    out = []
    n = len(pts)
    for i in range(n):
        a, b = pts[i], pts[(i + 1) % n]
        out.append(a)
        out.append(((a[0] * 3 + b[0]) / 4, (a[1] * 3 + b[1]) / 4))
    return out


def _bread_head(pen, body):
    x, y, rx, ry = body.hx, body.hy, body.hrx, body.hry

    def build(c):
        c.move_to(x - rx * 0.8, y + ry)
        c.line_to(x - rx * 0.82, y - ry * 0.25)
        c.curve_to(x - rx * 1.2, y - ry * 0.35, x - rx * 1.15, y - ry * 1.15, x - rx * 0.45, y - ry * 1.0)
        c.curve_to(x - rx * 0.2, y - ry * 1.25, x + rx * 0.2, y - ry * 1.25, x + rx * 0.45, y - ry * 1.0)
        c.curve_to(x + rx * 1.15, y - ry * 1.15, x + rx * 1.2, y - ry * 0.35, x + rx * 0.82, y - ry * 0.25)
        c.line_to(x + rx * 0.8, y + ry)
        c.curve_to(x + rx * 0.5, y + ry * 1.1, x - rx * 0.5, y + ry * 1.1, x - rx * 0.8, y + ry)
        c.close_path()
    return build


def _lemon_head(pen, body):
    x, y, rx, ry = body.hx, body.hy, body.hrx, body.hry
    pts = [(x - rx * 1.08, y - ry * 0.15), (x - rx * 0.7, y - ry * 0.85), (x, y - ry * 1.02),
           (x + rx * 0.7, y - ry * 0.85), (x + rx * 1.08, y - ry * 0.15), (x + rx * 0.75, y + ry * 0.75),
           (x, y + ry * 1.0), (x - rx * 0.75, y + ry * 0.75)]
    return pen.smooth_path(pts)


def _alien_head(pen, body):
    x, y, rx, ry = body.hx, body.hy, body.hrx, body.hry
    pts = [(x - rx * 1.1, y - ry * 0.3), (x - rx * 0.75, y - ry * 0.95), (x, y - ry * 1.1),
           (x + rx * 0.75, y - ry * 0.95), (x + rx * 1.1, y - ry * 0.3), (x + rx * 0.55, y + ry * 0.65),
           (x, y + ry * 1.0), (x - rx * 0.55, y + ry * 0.65)]
    return pen.smooth_path(pts)


HEADS = {"round": _round_head, "heart": _heart_head, "star": _star_head, "bread": _bread_head,
         "lemon": _lemon_head, "alien": _alien_head}


# --- torso, arms, legs --------------------------------------------------------------------
def torso_path(pen, body):
    style = body.look.get("torso_style", "tee")
    cx, top, bot = body.cx, body.torso_top, body.torso_bottom
    ht, hb = body.torso_half_top, body.torso_half_bottom
    if style == "dress":
        hb *= 1.35
    if style == "round":
        return pen.ellipse_path(cx, (top + bot) / 2 + 2, hb + 2, (bot - top) / 2 + 4)
    pts = [(cx - ht + 4, top), (cx + ht - 4, top), (cx + ht + 1, top + 6), (cx + hb, bot - 5),
           (cx + hb - 4, bot), (cx - hb + 4, bot), (cx - hb, bot - 5), (cx - ht - 1, top + 6)]
    return pen.smooth_path(pts)


def _torso(pen, body):
    look = body.look
    pen.shape(torso_path(pen, body), look.get("torso", P.SKY))
    if look.get("belly"):
        cx, top, bot = body.cx, body.torso_top, body.torso_bottom
        pen.shape(pen.ellipse_path(cx, (top + bot) / 2 + 5, body.torso_half_top * 0.7, (bot - top) * 0.36),
                  look["belly"], shade=False, line=2.5)


def _arms(pen, body):
    look = body.look
    style = look.get("arm_style", "arm")
    if style == "none":
        return
    sleeve = look.get("sleeve", look.get("torso", P.SKY))
    hand = look.get("hand", look.get("skin", P.SKIN))
    for (sx, sy), (hx, hy) in zip(body.shoulders, body.hands):
        if style == "flipper":
            _flipper(pen, sx, sy, hx, hy, sleeve)
            continue
        pen.shape(pen.capsule_path(sx, sy, hx, hy, body.arm_r), sleeve, shade=False)
        if look.get("biceps") and not body.pose.get("arms_front"):
            bx, by = sx + (hx - sx) * 0.42, sy + (hy - sy) * 0.42
            pen.shape(pen.circle_path(bx, by, body.arm_r + 2.5), sleeve, shade=False, line=3)
        pen.shape(pen.circle_path(hx, hy, body.hand_r), hand, shade=False)


def _flipper(pen, sx, sy, hx, hy, colour):
    ang = math.atan2(hy - sy, hx - sx)
    length = math.hypot(hx - sx, hy - sy) + 6
    c = pen.ctx
    c.save()
    c.translate(sx, sy)
    c.rotate(ang)
    pen.shape(pen.ellipse_path(length / 2, 0, length / 2 + 2, 6.5), colour, shade=False)
    c.restore()


def _legs(pen, body):
    look = body.look
    style = look.get("leg_style", "legs")
    if style == "none":
        return
    leg = look.get("leg", P.BLUE)
    shoe = look.get("shoe", P.DARK)
    for (hx, hy), (fx, fy) in zip(body.hips, body.feet):
        if style == "legs":
            pen.shape(pen.capsule_path(hx, hy, fx, fy - 2, body.leg_r), leg, shade=False)
        sign = -1 if fx < 60 else 1
        pen.shape(pen.ellipse_path(fx + sign * 2, fy + 1, 8, 4.6), shoe, shade=False, line=3.2)
