# Eyes, brows, mouths and face marks for every expression. A look may map an expression to
# its own eye style (half-closed lids, big alien eyes, swirls) through its "eyes" table.
import math

from . import palette as P


def draw_face(pen, body):
    look, pose = body.look, body.pose
    expr = pose.get("eyes", "open")
    style = look.get("eyes", {}).get(expr, expr)
    if look.get("blush", True):
        _blush(pen, body)
    for side, (x, y) in enumerate(body.eye_points()):
        EYES[style](pen, x, y, side, look)
    brows = pose.get("brows") or look.get("brows")
    if brows:
        _brows(pen, body, brows)
    if not look.get("no_mouth"):
        mouth = look.get("mouths", {}).get(pose.get("mouth", "smile"), pose.get("mouth", "smile"))
        MOUTHS[mouth](pen, *body.mouth_point(), look)


def _blush(pen, body):
    for sign in (-1, 1):
        x = body.hx + sign * (body.hrx * 0.6)
        y = body.hy + body.hry * 0.38
        pen.fill(pen.ellipse_path(x, y, 6, 3.5), P.CORAL, 0.35)


# --- eyes -----------------------------------------------------------------------------------
def _eye_open(pen, x, y, side, look):
    pen.fill(pen.ellipse_path(x, y, 4.3, 5.6), look.get("eye_colour", P.INK))
    pen.fill(pen.circle_path(x - 1.3, y - 2.0, 1.6), P.WHITE)


def _eye_lash(pen, x, y, side, look):
    _eye_open(pen, x, y, side, look)
    sign = -1 if side == 0 else 1
    pen.line([(x + sign * 3.5, y - 4.5), (x + sign * 7.5, y - 7.5)], width=2.2)


def _eye_happy(pen, x, y, side, look):
    pen.curve((x - 5, y + 1.5), (x, y - 7), (x + 5, y + 1.5), width=3.0)


def _eye_wide(pen, x, y, side, look):
    pen.shape(pen.circle_path(x, y - 1, 6.8), P.WHITE, shade=False, line=2.6)
    pen.fill(pen.circle_path(x, y - 1, 2.2), P.INK)


def _eye_sad(pen, x, y, side, look):
    pen.curve((x - 5, y - 1), (x, y + 5), (x + 5, y - 1), width=3.0)


def _eye_half(pen, x, y, side, look):
    pen.fill(pen.ellipse_path(x, y + 1.5, 4.6, 3.2), P.INK)
    pen.line([(x - 6, y - 0.5), (x + 6, y - 0.5)], width=2.6)


def _eye_squint(pen, x, y, side, look):
    sign = 1 if side == 0 else -1
    pen.line([(x - sign * 4.5, y - 4), (x + sign * 4, y), (x - sign * 4.5, y + 4)], width=2.8)


def _eye_alien(pen, x, y, side, look):
    sign = -1 if side == 0 else 1
    c = pen.ctx
    c.save()
    c.translate(x + sign * 2, y - 2)
    c.rotate(math.radians(-sign * 28))
    pen.shape(pen.ellipse_path(0, 0, 9.5, 6.2), P.INK, shade=False, line=1.5)
    pen.fill(pen.circle_path(-2.5, -2, 2.3), P.WHITE)
    c.restore()


def _eye_swirl(pen, x, y, side, look):
    c = pen.ctx
    c.new_path()
    for i in range(40):
        t = i / 39.0
        ang = t * 4.2 * math.pi
        r = 0.8 + t * 5.5
        px, py = x + math.cos(ang) * r, y + math.sin(ang) * r
        if i == 0:
            c.move_to(px, py)
        else:
            c.line_to(px, py)
    pen.stroke_ink(2.0)


def _eye_dot(pen, x, y, side, look):
    pen.fill(pen.circle_path(x, y, 3.4), P.INK)


def _eye_angry(pen, x, y, side, look):
    _eye_open(pen, x, y + 1, side, look)


EYES = {
    "open": _eye_open, "lash": _eye_lash, "happy": _eye_happy, "wide": _eye_wide,
    "sad": _eye_sad, "half": _eye_half, "squint": _eye_squint, "alien": _eye_alien,
    "swirl": _eye_swirl, "dot": _eye_dot, "worried": _eye_open, "angry": _eye_angry,
    "none": lambda *a: None,
}


def _brows(pen, body, kind):
    for side, (x, y) in enumerate(body.eye_points()):
        sign = -1 if side == 0 else 1
        by = y - 10
        if kind == "worried":  # inner ends raised
            pts = [(x - sign * 1, by - 3), (x + sign * 6, by + 1)]
        elif kind == "angry":  # inner ends lowered
            pts = [(x - sign * 2, by + 3.5), (x + sign * 7, by - 2.5)]
        else:  # thick and level
            pts = [(x - 5, by), (x + 5, by)]
        pen.line(pts, width=3.2 if kind != "thick" else 4.2)


# --- mouths ---------------------------------------------------------------------------------
def _mouth_smile(pen, x, y, look):
    pen.curve((x - 6, y - 1.5), (x, y + 5), (x + 6, y - 1.5), width=2.8)


def _mouth_grin(pen, x, y, look):
    path = lambda c: (c.move_to(x - 8, y - 3), c.curve_to(x - 6, y + 9, x + 6, y + 9, x + 8, y - 3),
                      c.close_path())
    pen.shape(path, P.hex_rgb("#B23A48"), shade=False, line=2.6)
    pen.fill(pen.ellipse_path(x, y + 4, 3.8, 2.0), P.PINK)


def _mouth_o(pen, x, y, look):
    pen.shape(pen.ellipse_path(x, y + 1, 4.2, 5.5), P.hex_rgb("#B23A48"), shade=False, line=2.6)


def _mouth_small_o(pen, x, y, look):
    pen.shape(pen.ellipse_path(x, y, 2.6, 2.8), P.hex_rgb("#B23A48"), shade=False, line=2.2)


def _mouth_wavy(pen, x, y, look):
    pts = [(x - 7 + i * 2.33, y + (1.5 if i % 2 else -1.5)) for i in range(7)]
    pen.line(pts, width=2.4)


def _mouth_frown(pen, x, y, look):
    pen.curve((x - 6, y + 3), (x, y - 4), (x + 6, y + 3), width=2.8)


def _mouth_flat(pen, x, y, look):
    pen.line([(x - 5, y + 1), (x + 5, y + 1)], width=2.6)


def _mouth_teeth(pen, x, y, look):
    pen.shape(pen.rrect_path(x - 8, y - 3, 16, 8, 2.5), P.WHITE, shade=False, line=2.4)
    pen.line([(x - 7, y + 1), (x + 7, y + 1)], width=1.4)


def _mouth_tongue(pen, x, y, look):
    _mouth_smile(pen, x, y - 1, look)
    pen.shape(pen.ellipse_path(x + 2, y + 4, 3.5, 4), P.CORAL, shade=False, line=2.0)


def _mouth_lips(pen, x, y, look):
    pen.shape(pen.ellipse_path(x, y + 1, 5, 2.8), P.CORAL, shade=False, line=2.0)


MOUTHS = {
    "smile": _mouth_smile, "grin": _mouth_grin, "o": _mouth_o, "small_o": _mouth_small_o,
    "wavy": _mouth_wavy, "frown": _mouth_frown, "flat": _mouth_flat, "teeth": _mouth_teeth,
    "tongue": _mouth_tongue, "lips": _mouth_lips, "none": lambda *a: None,
}


# --- marks drawn over the figure ----------------------------------------------------------
def draw_sweat(pen, body, step):
    x = body.hx + body.hrx * 0.85
    y = body.hy - body.hry * 0.35 + step * 5
    path = lambda c: (c.move_to(x, y - 7), c.curve_to(x + 6, y + 1, x + 4, y + 6, x, y + 6),
                      c.curve_to(x - 4, y + 6, x - 6, y + 1, x, y - 7), c.close_path())
    pen.shape(path, P.SKY, shade=False, line=2.2)


def draw_tears(pen, body):
    for x, y in body.eye_points():
        pen.shape(pen.rrect_path(x - 2.6, y + 2, 5.2, 13, 2.6), P.SKY, shade=False, line=1.8)
