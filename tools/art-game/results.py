"""Art of the win and fail result layers and their shared effects: the twenty titles, the
golden bell, the result sheet (revival panel, boxes, buttons), the spiral, the shine and the
coin burst.
"""
import math

import cairo

import paint as p

WIN = "CLayerResultWin"
FAIL = "CLayerResultFail"

WIN_TITLES = ["골든벨 우승!", "최후의 1인!", "퀴즈왕 등극!", "완벽한 승리!", "천재 탄생!",
              "내가 최고!", "축하합니다!", "대단해요!", "챔피언!", "끝까지 정답!"]
FAIL_TITLES = ["탈락!", "아쉬워요!", "다음 기회에!", "앗, 틀렸다!", "으악, 탈락!",
               "조금만 더!", "땡! 오답!", "아깝다!", "다시 도전!", "힘내세요!"]


# --- titles ----------------------------------------------------------------------------------

def ribbon(ctx, x, y, colour):
    """A banner 360 x 88 with folded tails; the face spans x+34 .. x+326."""
    for side in (-1, 1):
        ex = x + 180 + side * 176
        ix = x + 180 + side * 136
        ctx.new_path()
        p.polygon(ctx, [(ix, y + 30), (ex, y + 30), (ex - side * 18, y + 54), (ex, y + 78),
                        (ix, y + 78)])
        p.fill_stroke(ctx, p.darker(colour, 0.25), 3.5)
    ctx.new_path()
    p.rounded_rect(ctx, x + 34, y + 8, 292, 62, 14)
    p.fill_stroke(ctx, colour, 4)
    ctx.new_path()
    p.rounded_rect(ctx, x + 46, y + 14, 120, 6, 3)
    p.fill_only(ctx, "white", 0.5)


def title(ctx, x, y, words, colour, letters):
    ribbon(ctx, x, y, colour)
    p.text(ctx, words, x + 180, y + 40, 40, letters, 3.5, fit=270)


def draw_titles(out):
    surf, ctx = p.new_sheet(720, 880)
    for row in range(10):
        for col, (titles, colour, letters) in enumerate(((WIN_TITLES, "coral", "sun"),
                                                         (FAIL_TITLES, "purple", "white"))):
            x, y = 360 * col, 88 * row
            ctx.save()
            ctx.rectangle(x, y, 360, 88)
            ctx.clip()
            title(ctx, x, y, titles[row], colour, letters)
            ctx.restore()
    out.png("result_title.png", surf)
    for row in range(10):
        out.rect("result_title.png", 0, 88 * row, 360, 88, "win title %d" % row, WIN)
    for row in range(10):
        out.rect("result_title.png", 360, 88 * row, 360, 88, "fail title %d" % row, FAIL)


# --- bell: only its lower part hangs into the screen -----------------------------------------

def draw_bell(out):
    w, h = 308, 380
    surf, ctx = p.new_sheet(w, h)
    cx = 154
    ctx.new_path()
    p.ellipse(ctx, cx, 28, 22, 22)
    p.set_colour(ctx, "ink")
    ctx.set_line_width(13)
    ctx.stroke_preserve()
    p.set_colour(ctx, "orange")
    ctx.set_line_width(7)
    ctx.stroke()
    p.shape(ctx, lambda c: p.ellipse(c, cx, 360, 26, 18), "orange", 4)
    body = [(cx - 40, 60), (cx + 40, 60), (cx + 84, 130), (cx + 104, 260), (cx + 146, 318),
            (cx - 146, 318), (cx - 104, 260), (cx - 84, 130)]
    p.shape(ctx, lambda c: p.smooth_closed(c, body), "sun", 5, shade=(-22, 0),
            highlight=(cx - 56, 150, 14, 44))
    p.shape(ctx, lambda c: p.rounded_rect(c, cx - 150, 298, 300, 36, 18), "orange", 5,
            shade=(0, -8))
    p.shape(ctx, lambda c: p.rounded_rect(c, cx - 96, 206, 192, 60, 30), "coral", 4)
    p.text(ctx, "골든벨", cx, 236, 38, "white", 3.5)
    for sx, sy in ((cx - 120, 190), (cx + 118, 210), (cx + 70, 100)):
        p.sparkle(ctx, sx, sy, 12, "white", 2.5)
    out.png("bell.png", surf)
    out.rect("bell.png", 0, 0, w, h, "golden bell, swings; its lower half shows", WIN)


# --- result.png: revival panel, boxes and buttons -------------------------------------------

def button(ctx, x, y, w, h, colour, radius=22):
    p.drop_shadow(ctx, x + w / 2, y + h - 3, w / 2 - 6, 5)
    p.shape(ctx, lambda c: p.rounded_rect(c, x + 3, y + 3, w - 6, h - 10, radius), colour, 3.5,
            shade=(0, -7))
    ctx.new_path()
    p.rounded_rect(ctx, x + 18, y + 9, w * 0.35, 6, 3)
    p.fill_only(ctx, "white", 0.6)


def play_icon(ctx, cx, cy, r):
    p.shape(ctx, lambda c: p.ellipse(c, cx, cy, r, r), "white", 3)
    ctx.new_path()
    p.polygon(ctx, [(cx - r * 0.35, cy - r * 0.5), (cx + r * 0.55, cy), (cx - r * 0.35, cy + r * 0.5)])
    p.fill_stroke(ctx, "coral", 2.5)


def revival_panel(ctx):
    # panel is 540 x 168; the question sits at y 36 from the top, the buttons below
    ctx.new_path()
    p.rounded_rect(ctx, 6, 6, 528, 156, 28)
    p.fill_stroke(ctx, "cream", 4)
    ctx.new_path()
    p.rounded_rect(ctx, 16, 16, 508, 136, 20)
    p.set_colour(ctx, "sun")
    ctx.set_line_width(3)
    ctx.set_dash([10, 8])
    ctx.stroke()
    ctx.set_dash([])
    for sx, sy in ((30, 30), (510, 30), (30, 140), (510, 140)):
        p.sparkle(ctx, sx, sy, 8, "sun", 2)


def level_box(ctx, x, y):
    """Shared by the win's level and the fail's place: a star medal and room for digits."""
    p.shape(ctx, lambda c: p.rounded_rect(c, x + 4, y + 4, 220, 40, 20), "#3B3158", 3.5)
    pts = p.star_points(x + 30, y + 24, 20, 9, 5)
    p.shape(ctx, lambda c: p.polygon(c, pts), "sun", 3)


def coin_box(ctx, x, y):
    p.shape(ctx, lambda c: p.rounded_rect(c, x + 4, y + 4, 220, 40, 20), "#3B3158", 3.5)
    p.coin(ctx, x + 30, y + 24, 17, 3)


def double_button(ctx, x, y):
    button(ctx, x, y, 360, 120, "grass", 34)
    play_icon(ctx, x + 58, y + 54, 28)
    p.text(ctx, "광고 보고", x + 210, y + 34, 28, "white", 3)
    p.text(ctx, "코인 2배!", x + 210, y + 74, 40, "sun", 3.5)


def video_revival(ctx, x, y):
    button(ctx, x, y, 184, 86, "coral", 26)
    play_icon(ctx, x + 34, y + 40, 20)
    p.text(ctx, "무료 부활", x + 114, y + 40, 26, "white", 3, fit=100)


def coin_revival(ctx, x, y):
    # the price is written by the game, black at (122, 44): keep that spot light and plain
    button(ctx, x, y, 184, 86, "sun", 26)
    ctx.new_path()
    p.rounded_rect(ctx, x + 78, y + 22, 90, 40, 16)
    p.fill_only(ctx, "cream")
    p.coin(ctx, x + 40, y + 40, 22, 3)


def main_button(ctx, x, y):
    button(ctx, x, y, 184, 56, "blue", 22)
    p.text(ctx, "메인으로", x + 92, y + 24, 26, "white", 3)


def draw_result_sheet(out):
    surf, ctx = p.new_sheet(540, 478)
    revival_panel(ctx)
    level_box(ctx, 0, 168)
    coin_box(ctx, 228, 168)
    double_button(ctx, 0, 216)
    video_revival(ctx, 0, 336)
    coin_revival(ctx, 184, 336)
    main_button(ctx, 0, 422)
    out.png("result.png", surf)
    out.rect("result.png", 0, 168, 228, 48, "level box (win) and place box (fail), digits at 126,24", WIN + "; " + FAIL)
    out.rect("result.png", 228, 168, 228, 48, "coin box, white coin count at 134,24", WIN + "; " + FAIL)
    out.rect("result.png", 0, 216, 360, 120, "double-coin button (watch a video)", WIN)
    out.rect("result.png", 0, 422, 184, 56, "main-menu button", WIN + "; " + FAIL)
    out.rect("result.png", 0, 0, 540, 168, "revival panel (black question at 270,132)", FAIL)
    out.rect("result.png", 0, 336, 184, 86, "revival by video button", FAIL)
    out.rect("result.png", 184, 336, 184, 86, "revival by coins button (black price at 122,44)", FAIL)


# --- turning effects -------------------------------------------------------------------------

def draw_spiral(out):
    """Two deep violets, so that the explanation of the missed quiz, white text laid over
    the spiral's lower turns, stays readable while the spiral turns under it."""
    surf, ctx = p.new_sheet(512, 512)
    c = 256
    arms = 4
    for arm in range(arms):
        colour = "#6A4FC7" if arm % 2 == 0 else "#33236E"
        ctx.new_path()
        a0 = arm * 2 * math.pi / arms
        outer, inner = [], []
        for k in range(160):
            t = k / 159
            a = a0 + t * 4.0 * math.pi
            r = 8 + t * 340
            width = 0.5 * (2 * math.pi / arms) * 0.9
            outer.append((c + r * math.cos(a), c + r * math.sin(a)))
            inner.append((c + r * math.cos(a + width), c + r * math.sin(a + width)))
        p.polygon(ctx, outer + list(reversed(inner)))
        p.set_colour(ctx, colour, 0.95)
        ctx.fill()
    # fade the square corners so only a disc turns
    ctx.set_operator(cairo.OPERATOR_DEST_IN)
    p.radial(ctx, c, c, 0, 256, [(0, "white", 1), (0.78, "white", 1), (0.98, "white", 0), (1, "white", 0)])
    ctx.paint()
    out.png("eff_spiral.png", surf)
    out.rect("eff_spiral.png", 0, 0, 512, 512, "spiral behind the eliminated character, turning", FAIL)


def draw_backlight(out):
    surf, ctx = p.new_sheet(512, 512)
    c = 256
    rays = 16
    for k in range(rays):
        a = k * 2 * math.pi / rays
        half = math.pi / rays * 0.5
        ctx.new_path()
        p.polygon(ctx, [(c, c), (c + 300 * math.cos(a - half), c + 300 * math.sin(a - half)),
                        (c + 300 * math.cos(a + half), c + 300 * math.sin(a + half))])
        p.radial(ctx, c, c, 0, 256, [(0, "white", 0.9), (0.35, "sun", 0.6), (1, "sun", 0)])
        ctx.fill()
    ctx.new_path()
    p.ellipse(ctx, c, c, 120, 120)
    p.radial(ctx, c, c, 0, 120, [(0, "white", 0.8), (1, "sun", 0)])
    ctx.fill()
    out.png("eff_backlight.png", surf)
    out.rect("eff_backlight.png", 0, 0, 512, 512, "rotating shine behind the winner (scale 2.0)",
             "AppManager::makeAniShine")


def coin_burst_frame(ctx, i):
    t = (i + 1) / 10
    c = 75
    fade = 1.0 if i < 6 else (10 - i) / 4
    ctx.push_group()
    if i < 3:
        ctx.new_path()
        p.ellipse(ctx, c, c, 30 - 6 * i, 30 - 6 * i)
        p.radial(ctx, c, c, 0, 30, [(0, "white", 1), (1, "sun", 0)])
        ctx.fill()
    ring = 10 + 52 * t
    ctx.new_path()
    p.ellipse(ctx, c, c, ring, ring)
    p.set_colour(ctx, "sun", 0.7 * (1 - t))
    ctx.set_line_width(6)
    ctx.stroke()
    for k in range(6):
        a = k * math.pi / 3 + 0.3
        d = 8 + 42 * t
        y_drop = 8 * t * t
        p.coin(ctx, c + d * math.cos(a), c + d * math.sin(a) + y_drop, 17 - 5 * t, 2.5)
    for k in range(6):
        a = k * math.pi / 3 + 0.8
        d = 14 + 44 * t
        p.sparkle(ctx, c + d * math.cos(a), c + d * math.sin(a), 8 * (1 - t * 0.6), "white", 2)
    ctx.pop_group_to_source()
    ctx.paint_with_alpha(fade)


def draw_coin_burst(out):
    surf, ctx = p.new_sheet(750, 300)
    p.Frames(ctx, 150, 150, 5).draw(10, coin_burst_frame)
    out.png("eff_coin.png", surf)
    out.strip("eff_coin.png", 150, 150, 10, 5, "coin burst at the coin box, 0.03 s per frame, once",
              "AppManager::make_ani_plus_star")


def draw_all(out):
    draw_titles(out)
    draw_bell(out)
    draw_result_sheet(out)
    draw_spiral(out)
    draw_backlight(out)
    draw_coin_burst(out)
