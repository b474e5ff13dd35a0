# The one drawing routine behind every frame: a character's look (data) plus a pose gives the
# figure, painted back to front. Per-character parts come from the parts registry by name.
import math

from . import palette as P
from . import faces, parts
from .body import Body
from .heads import head_path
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
def _head(pen, body):
    look = body.look
    colour = look.get("head_colour", look.get("skin", P.SKIN))
    hl = (body.hx - body.hrx * 0.45, body.hy - body.hry * 0.55, body.hrx * 0.22)
    pen.shape(head_path(pen, body), colour, highlight=hl)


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
            bx, by = sx + (hx - sx) * 0.3, sy + (hy - sy) * 0.3
            pen.shape(pen.circle_path(bx, by, body.arm_r + 1.5), sleeve, shade=False, line=3)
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
