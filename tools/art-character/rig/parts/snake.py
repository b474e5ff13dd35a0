# The one figure without arms and legs: a coiled baby snake on the shared head and face.
# Drawn instead of the usual body when a look says figure="snake".
from .. import palette as P
from ..faces import draw_face, draw_sweat, draw_tears
from ..heads import head_path


def draw_snake(pen, body):
    look, pose = body.look, body.pose
    colour, belly = look.get("skin", P.GRASS), look.get("belly", P.CREAM)
    cx, bob = body.cx, pose.get("bob", 0.0)
    for i, (rx, ry, y) in enumerate(((35, 12, 180), (29, 11, 162), (22, 10, 145))):
        pen.shape(pen.ellipse_path(cx + (i % 2) * 3 - 1, y + bob * (i / 3), rx, ry), colour)
        pen.fill(pen.ellipse_path(cx, y + 3 + bob * (i / 3), rx * 0.55, ry * 0.45), belly)
    tail_y = 184
    pen.shape(pen.smooth_path([(cx + 28, tail_y), (cx + 46, tail_y - 12), (cx + 40, tail_y + 2)]), colour, shade=False)
    neck_top = body.hy + body.hry * 0.6
    pen.shape(pen.capsule_path(cx, 142 + bob * 0.6, body.hx, neck_top, 11), colour, shade=False)
    pen.shape(head_path(pen, body), colour, highlight=(body.hx - 14, body.hy - 16, 6))
    for sign in (-1, 1):
        for k in range(2):
            pen.fill(pen.circle_path(body.hx + sign * (10 + k * 9), body.hy - 14 + k * 6, 2.6), P.shade(colour, 0.35))
    draw_face(pen, body)
    if pose.get("mouth") not in ("o", "grin"):
        x, y = body.mouth_point()
        pen.line([(x, y + 3), (x, y + 10), (x - 3, y + 13)], colour=P.CORAL, width=2)
        pen.line([(x, y + 10), (x + 3, y + 13)], colour=P.CORAL, width=2)
    if "sweat" in pose:
        draw_sweat(pen, body, pose["sweat"])
    if pose.get("tears"):
        draw_tears(pen, body)
