"""Play-screen interface art: answer boxes, head-count pill, quiz badges, countdown and
picture digits, start texts and the question boards of the places.
"""
import paint as p

PLAY = "CNodePlay"


# --- game.png ------------------------------------------------------------------------------

def answer_box(ctx, ox, side):
    """Light answer card 264 x 128; the face leans 4 px to the outer side of the screen."""
    frame = "blue" if side == 0 else "coral"
    fx = ox + (10 if side == 0 else 2)
    fw = 252
    p.drop_shadow(ctx, fx + fw / 2, 121, 122, 6, 0.18)
    p.shape(ctx, lambda c: p.rounded_rect(c, fx, 8, fw, 108, 26), frame, 3.5, shade=(0, -6))
    p.shape(ctx, lambda c: p.rounded_rect(c, fx + 9, 16, fw - 18, 88, 19), "white", 3.0,
            shade=(0, -4))
    ctx.new_path()
    p.rounded_rect(ctx, fx + 22, 22, 60, 8, 4)
    p.fill_only(ctx, "white", 0.9)
    # a small tab on the outer edge tells the two sides apart at a glance
    tab_x = fx - 2 if side == 0 else fx + fw + 2
    p.shape(ctx, lambda c: p.ellipse(c, tab_x, 26, 11, 11), "sun", 3.0)


def head_count_box(ctx, x, y):
    p.shape(ctx, lambda c: p.rounded_rect(c, x + 3, y + 3, 82, 30, 15), "#3B3158", 3.0)
    ctx.new_path()
    p.rounded_rect(ctx, x + 12, y + 7, 22, 4, 2)
    p.fill_only(ctx, "white", 0.35)


def quiz_badge(ctx, x, y, bonus):
    """A sticker in the upper left of its 104 x 104 cell, which lies on the board's corner.
    The question text may run into the rest of the cell, so it stays empty there."""
    cx, cy = x + 37, y + 37
    if bonus:
        pts = p.star_points(cx, cy, 35, 27, 12)
        p.shape(ctx, lambda c: p.smooth_closed(c, pts), "orange", 2.5, shade=(-2, -2))
        p.shape(ctx, lambda c: p.ellipse(c, cx, cy, 25, 25), "sun", 2.5, shade=(-2, -3))
        p.text(ctx, "보너스", cx, cy - 10, 12, "white", 2.0)
        p.coin(ctx, cx - 13, cy + 9, 7, 2.0)
        p.text(ctx, "+3", cx + 8, cy + 9, 18, "coral", 2.5)
    else:
        p.shape(ctx, lambda c: p.ellipse(c, cx, cy, 32, 32), "teal", 2.5, shade=(-2, -3))
        p.shape(ctx, lambda c: p.ellipse(c, cx, cy, 24, 24), "cream", 2.5, shade=(-2, -2))
        p.coin(ctx, cx - 8, cy - 6, 9, 2.0)
        p.text(ctx, "+1", cx + 6, cy + 9, 19, "blue", 2.5)


def draw_game_sheet(out):
    surf, ctx = p.new_sheet(528, 232)
    answer_box(ctx, 0, 0)
    answer_box(ctx, 264, 1)
    quiz_badge(ctx, 0, 128, True)
    quiz_badge(ctx, 104, 128, False)
    head_count_box(ctx, 208, 128)
    out.png("game.png", surf)
    out.rect("game.png", 0, 0, 264, 128, "answer box, left (black answer text at 136,66)", PLAY)
    out.rect("game.png", 264, 0, 264, 128, "answer box, right (black answer text at 128,66)", PLAY)
    out.rect("game.png", 208, 128, 88, 36, "head-count box, both sides (white count at 44,18)", PLAY)
    out.rect("game.png", 0, 128, 104, 104, "quiz badge: bonus quiz (3 coins)", PLAY)
    out.rect("game.png", 104, 128, 104, 104, "quiz badge: normal quiz (1 coin)", PLAY)


# --- digits --------------------------------------------------------------------------------

def digit(ctx, d, cx, cy, size, fill, outline):
    p.text(ctx, str(d), cx + 2, cy + 3, size, "#000000", 0)  # soft drop behind the digit
    ctx.new_path()
    p.text(ctx, str(d), cx, cy, size, fill, outline)


def draw_countdown(out):
    surf, ctx = p.new_sheet(352, 120)
    colours = ["coral", "orange", "sun", "grass"]
    for d in range(4):
        x = 88 * d
        ctx.save()
        ctx.rectangle(x, 0, 88, 120)
        ctx.clip()
        p.shape(ctx, lambda c: p.ellipse(c, x + 44, 62, 40, 40), "white", 3.5, shade=(0, -5))
        ctx.new_path()
        p.text(ctx, str(d), x + 44, 62, 74, colours[d], 4.0)
        ctx.restore()
    out.png("num_0.png", surf)
    for d in range(4):
        out.rect("num_0.png", 88 * d, 0, 88, 120, "countdown digit %d" % d, PLAY)


def draw_picture_digits(out):
    surf, ctx = p.new_sheet(380, 56)
    for d in range(10):
        x = 38 * d
        ctx.save()
        ctx.rectangle(x + 1, 0, 36, 56)  # outer columns stay clear: neighbours overlap by 2 px
        ctx.clip()
        p.text(ctx, str(d), x + 19, 29, 46, "sun", 3.5)
        ctx.restore()
    out.png("num_1.png", surf)
    for d in range(10):
        out.rect("num_1.png", 38 * d, 0, 38, 56, "picture digit %d" % d,
                 "AppManager::make_img_num")


# --- start texts ---------------------------------------------------------------------------

START_TEXTS = [("준비~", "white", "blue"), ("시작!", "sun", "coral"), ("부활!", "sun", "teal")]


def start_text(ctx, y, words, fill, back):
    cx, cy = 200, y + 66
    pts = p.star_points(cx, cy, 62, 50, 18)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(2.9, 0.95)
    ctx.translate(-cx, -cy)
    ctx.new_path()
    p.smooth_closed(ctx, pts)
    ctx.restore()
    p.fill_stroke(ctx, back, 4.0)
    for i, (sx, sy) in enumerate([(40, 26), (360, 30), (30, 104), (372, 100)]):
        p.sparkle(ctx, sx, y + sy, 11 if i % 2 else 8, "sun", 2.0)
    p.text(ctx, words, cx + 3, cy + 4, 84, "#000000", 0)
    p.text(ctx, words, cx, cy, 84, fill, 5.0)


def draw_start_texts(out):
    surf, ctx = p.new_sheet(400, 396)
    uses = ["start text: ready", "start text: go (1.4 s later)", "text shown at a revival"]
    for row, (words, fill, back) in enumerate(START_TEXTS):
        ctx.save()
        ctx.rectangle(0, 132 * row, 400, 132)
        ctx.clip()
        start_text(ctx, 132 * row, words, fill, back)
        ctx.restore()
    out.png("game_text.png", surf)
    for row in range(3):
        out.rect("game_text.png", 0, 132 * row, 400, 132, uses[row], PLAY)


# --- question boards -----------------------------------------------------------------------

def board_frame(ctx, y, face, rim, trim):
    p.drop_shadow(ctx, 254, y + 228, 230, 7, 0.18)
    p.shape(ctx, lambda c: p.rounded_rect(c, 6, y + 8, 496, 216, 34), rim, 4.0, shade=(0, -7))
    ctx.new_path()
    p.rounded_rect(ctx, 22, y + 22, 464, 186, 24)
    p.fill_stroke(ctx, face, 3.5)
    ctx.new_path()
    p.rounded_rect(ctx, 40, y + 30, 120, 7, 3.5)
    p.fill_only(ctx, "white", 0.22)
    ctx.new_path()
    p.rounded_rect(ctx, 30, y + 30, 448, 170, 18)
    p.set_colour(ctx, trim, 0.55)
    ctx.set_line_width(2)
    ctx.set_dash([6, 7])
    ctx.stroke()
    ctx.set_dash([])


def board_studio(ctx, y):
    """Stage board for the quiz studio and the laboratory: bulbs round a purple panel."""
    board_frame(ctx, y, "#3A2C6B", "sun", "sun")
    for i in range(13):
        bx = 36 + i * 36.3
        for by in (y + 15, y + 217):
            p.shape(ctx, lambda c, bx=bx, by=by: p.ellipse(c, bx, by, 6, 6),
                    "white" if i % 2 else "cream", 2.0)
    for by in range(4):
        for bx in (14, 494):
            yy = y + 52 + by * 42
            p.shape(ctx, lambda c, bx=bx, yy=yy: p.ellipse(c, bx, yy, 6, 6), "white", 2.0)


def board_sea(ctx, y):
    board_frame(ctx, y, "#123F6E", "teal", "sky")
    rng = p.seeded("board_sea")
    for i in range(9):
        bx, by, r = rng.uniform(60, 460), y + rng.uniform(40, 190), rng.uniform(3, 7)
        ctx.new_path()
        p.ellipse(ctx, bx, by, r, r)
        p.set_colour(ctx, "sky", 0.35)
        ctx.set_line_width(1.5)
        ctx.stroke()
    for sx in (22, 486):
        shell(ctx, sx, y + 116)
    for sx in (150, 358):
        shell(ctx, sx, y + 216, 0.7)


def shell(ctx, cx, cy, scale=1.0):
    r = 16 * scale
    pts = [(cx - r, cy + r * 0.5), (cx - r * 0.9, cy - r * 0.4), (cx, cy - r),
           (cx + r * 0.9, cy - r * 0.4), (cx + r, cy + r * 0.5)]
    p.shape(ctx, lambda c: p.smooth_closed(c, pts), "pink", 2.5, shade=(0, -3))
    for k in (-0.5, 0, 0.5):
        p.line(ctx, [(cx + k * r * 0.3, cy + r * 0.45), (cx + k * r * 1.2, cy - r * 0.6)], "ink", 1.5)


def board_egypt(ctx, y):
    board_frame(ctx, y, "#4A3426", "sun", "orange")
    for i in range(12):
        gx = 40 + i * 39
        for gy in (y + 15, y + 217):
            ctx.new_path()
            p.polygon(ctx, [(gx - 7, gy + 5), (gx, gy - 6), (gx + 7, gy + 5)])
            p.fill_stroke(ctx, "orange", 2.0)
    for gx in (14, 494):
        ctx.new_path()
        p.ellipse(ctx, gx, y + 116, 7, 12)
        p.fill_stroke(ctx, "teal", 2.5)


def board_heaven(ctx, y):
    board_frame(ctx, y, "#2E4C8F", "white", "sun")
    rng = p.seeded("board_heaven")
    for i in range(12):
        bx, by = rng.uniform(50, 460), y + rng.uniform(40, 190)
        p.sparkle(ctx, bx, by, rng.uniform(3, 6), "sun", 0)
    for cx, cy in ((40, y + 196), (468, y + 196), (44, y + 36), (464, y + 38)):
        cloud(ctx, cx, cy, 0.8)


def cloud(ctx, cx, cy, s):
    puffs = [(-22, 4, 14), (-6, -6, 18), (14, -2, 15), (26, 6, 11), (0, 8, 14)]

    def path(c):
        for dx, dy, r in puffs:
            p.ellipse(c, cx + dx * s, cy + dy * s, r * s, r * s)
    ctx.new_path()
    path(ctx)
    p.set_colour(ctx, "ink")
    ctx.set_line_width(6)
    ctx.stroke_preserve()
    p.set_colour(ctx, "white")
    ctx.fill()


BOARDS = [
    (board_studio, "question board: quiz studio and laboratory"),
    (board_sea, "question board: dragon palace"),
    (board_egypt, "question board: Egypt"),
    (board_heaven, "question board: heaven"),
]


def draw_boards(out):
    surf, ctx = p.new_sheet(508, 944)
    for row, (painter, _) in enumerate(BOARDS):
        ctx.save()
        ctx.rectangle(0, 236 * row, 508, 236)
        ctx.clip()
        painter(ctx, 236 * row)
        ctx.restore()
    out.png("board.png", surf)
    for row, (_, use) in enumerate(BOARDS):
        out.rect("board.png", 0, 236 * row, 508, 236,
                 use + " (white question in 412x148 at 254,124; badge at 52,184)", PLAY)


def draw_all(out):
    draw_game_sheet(out)
    draw_countdown(out)
    draw_picture_digits(out)
    draw_start_texts(out)
    draw_boards(out)
