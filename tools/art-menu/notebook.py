"""The notebook of missed quizzes ("note.png"): its title and the review's, the round back
button, the plates of the listed quizzes (plain, and marked for the quiz that ended a game),
the buttons that lead to it and to practice, and the right, wrong and learned marks.
"""
import icons
from paint import (BLUE, CORAL, CREAM, GRASS, INK, ORANGE, PURPLE, Sheet, circle, fill_stroke,
                   rgb, rounded_rect, shadow)
from parts import back_round, title_plate, word_button

ROW_W, ROW_H = 500, 230


def mark_right(ctx, x, y, size=56):
    circle(ctx, x + size / 2, y + size / 2, size / 2 - 4)
    fill_stroke(ctx, BLUE, 3)
    circle(ctx, x + size / 2, y + size / 2, size / 2 - 16)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.set_line_width(7)
    ctx.stroke()


def mark_wrong(ctx, x, y, size=56):
    circle(ctx, x + size / 2, y + size / 2, size / 2 - 4)
    fill_stroke(ctx, CORAL, 3)
    icons.cross(ctx, x + size / 2, y + size / 2, size * 0.5)


def mark_learned(ctx, x, y, size=56):
    circle(ctx, x + size / 2, y + size / 2, size / 2 - 4)
    fill_stroke(ctx, GRASS, 3)
    icons.check(ctx, x + size / 2, y + size / 2, size * 0.55)


def plate(ctx, x, y, w, h, r, fill, line=3.0, drop=4):
    """A flat plate without the gloss the buttons have: text is written over its top."""
    if drop:
        shadow(ctx, lambda: rounded_rect(ctx, x, y, w, h, r), drop)
    rounded_rect(ctx, x, y, w, h, r)
    ctx.set_source_rgba(*rgb(fill))
    ctx.fill_preserve()
    ctx.set_source_rgba(*rgb(INK))
    ctx.set_line_width(line)
    ctx.stroke()


def build():
    s = Sheet("note.png", 512, 696)
    ctx = s.ctx
    title_plate(ctx, 0, 0, "오답 노트", PURPLE)
    s.rect(0, 0, 204, 88, "notebook title", "CSceneNotebook")
    title_plate(ctx, 204, 0, "다시 보기", ORANGE)
    s.rect(204, 0, 204, 88, "review title", "CLayerReview")
    back_round(ctx, 408, 0)
    s.rect(408, 0, 88, 88, "round back button of the notebook, the review and practice",
           "CSceneNotebook; CLayerReview; CLayerPractice")
    plate(ctx, 4, 88 + 6, ROW_W - 8, ROW_H - 12, 22, CREAM)
    s.rect(0, 88, ROW_W, ROW_H, "plate of a listed quiz", "CSceneNotebook; CLayerReview")
    plate(ctx, 4, 318 + 6, ROW_W - 8, ROW_H - 12, 22, CORAL)
    plate(ctx, 14, 318 + 16, ROW_W - 28, ROW_H - 32, 16, CREAM, line=2, drop=0)
    s.rect(0, 318, ROW_W, ROW_H, "plate of the quiz that ended the game", "CLayerReview")
    word_button(ctx, 0, 548, 160, 56, PURPLE, "오답 노트", size=24)
    s.rect(0, 548, 160, 56, "notebook button of the records", "CSceneRecord")
    word_button(ctx, 160, 548, 160, 56, ORANGE, "다시 보기", size=24)
    s.rect(160, 548, 160, 56, "review button of the result layers",
           "CLayerResultWin; CLayerResultFail")
    mark_right(ctx, 326, 548)
    s.rect(326, 548, 56, 56, "right answer mark", "CLayerReview; CLayerPractice")
    mark_wrong(ctx, 384, 548)
    s.rect(384, 548, 56, 56, "wrong answer mark", "CLayerReview; CLayerPractice")
    mark_learned(ctx, 442, 548)
    s.rect(442, 548, 56, 56, "learned mark", "CSceneNotebook; CLayerPractice")
    # The second row keeps 8 px clear of the marks above, so no outline reaches into them.
    word_button(ctx, 0, 616, 240, 76, GRASS, "연습하기", size=32,
                icon=lambda cx, cy: icons.play(ctx, cx, cy, 30), icon_w=30)
    s.rect(0, 612, 240, 84, "practice button", "CSceneNotebook")
    word_button(ctx, 240, 616, 200, 76, BLUE, "다음 문제", size=30)
    s.rect(240, 612, 200, 84, "next quiz button of practice", "CLayerPractice")
    return [s]
