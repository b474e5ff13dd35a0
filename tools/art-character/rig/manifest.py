# The rows of this part's manifest: every rectangle the game cuts from the character art,
# with the same columns as the shared asset manifest.
from .sheets import game_cell, menu_cell, GAME_PER_SHEET, MENU_PER_SHEET
from . import extras

COLUMNS = ("file", "x", "y", "w", "h", "frames", "columns", "use", "where")
DIR = "pzImage/character/"
STARTERS = (0, 1)  # always owned, so the book never shows their "not owned" frame

MENU_POSES = (
    (0, 2, "two-frame loop 0.2 s", "AppManager::make_character; CLayerResultWin; CLayerResultFail; CLayerPopMenu"),
    (232, None, "still, third frame (book, not owned)", "AppManager::make_character; CLayerBook"),
    (348, None, "still, fourth frame (fail result)", "AppManager::make_character; CLayerResultFail"),
    (0, None, "still, first frame", "AppManager::make_character; CLayerPopMenu; CLayerBook; CSceneSkin"),
)

GAME_POSES = (
    (0, 2, "frames 0-1 standing loop 0.1 s", "CSpriteChar; CNodePlay; CSceneMain"),
    (0, 3, "frames 0-2 cheer 0.1 s, then hop", "CSpriteChar; CNodePlay"),
    (180, 2, "frames 3-4 worried loop 0.15 s", "CSpriteChar; CNodePlay"),
    (300, None, "frame 5 shocked still", "CSpriteChar; CNodePlay"),
)


def _row(file, x, y, w, h, frames, use, where, columns=None):
    """A still has empty frame and column counts; a strip in one row has as many columns as frames."""
    count = "" if frames is None else frames
    columns = count if columns is None else columns
    return (DIR + file, x, y, w, h, count, columns, use, where)


def menu_rows(c, name):
    x0, y0 = menu_cell(c)
    file = "ch_menu_%d.png" % (c // MENU_PER_SHEET)
    rows = []
    for pose, (dx, frames, use, where) in enumerate(MENU_POSES):
        if pose == 1 and c in STARTERS:
            continue
        rows.append(_row(file, x0 + dx, y0, 116, 184, frames, "char %d %s, pose %d: %s" % (c, name, pose, use), where))
    return rows


def game_rows(c, name):
    x0, y0 = game_cell(c)
    file = "ch_game_%d.png" % (c // GAME_PER_SHEET)
    return [_row(file, x0 + dx, y0, 60, 100, frames, "char %d %s, %s" % (c, name, use), where)
            for dx, frames, use, where in GAME_POSES]


def shared_rows():
    fw, fh = extras.FAIL_FRAME
    return [
        _row("ch_fail.png", 0, 0, fw, fh, extras.FAIL_COUNT, "struck animation (pose kind 3), 0.1 s per frame, once",
             "CSpriteChar; CNodePlay", extras.FAIL_COLUMNS),
        _row("ch_fail_2.png", 0, 0, fw, fh, extras.FAIL_COUNT, "burnt animation (pose kind 4), 0.1 s per frame, once",
             "CSpriteChar; CNodePlay", extras.FAIL_COLUMNS),
        _row("ch_mark.png", *extras.MARK_RECT, None, "player mark above the own character, bobbing",
             "CSpriteChar; CSceneMain"),
        _row("ch_mark.png", *extras.MARK_RECT, None, "choice mark over the chosen starting character",
             "CLayerPopMenu"),
        _row("ch_mark.png", *extras.PLAYER_BUBBLE, None, "player speech bubble (black text at 40,20)",
             "CSpriteChar; CNodePlay"),
        _row("ch_mark.png", *extras.OTHER_BUBBLE, None, "speech bubble of another contestant (black text at 40,20)",
             "CSpriteChar"),
        _row("ch_mark.png", *extras.CARD_BUBBLE, None, "card speech bubble (black text at 56,30)", "CSceneSkin"),
        _row("eff_me.png", 0, 0, 96, 96, None, "player glow under the own character, turning",
             "CSpriteChar; CSceneMain"),
        _row("ch_hidden.png", 0, 0, 116, 184, None, "silhouette of a character in a locked group", "CLayerBook"),
        _row("ch_hidden.png", 0, 0, 116, 184, None, "silhouette on a locked card", "CSceneSkin"),
    ]


def all_rows(names):
    rows = []
    for c, name in enumerate(names):
        rows += menu_rows(c, name)
    for c, name in enumerate(names):
        rows += game_rows(c, name)
    return rows + shared_rows()


def write(path, rows):
    with open(path, "w", encoding="utf-8") as f:
        f.write("\t".join(COLUMNS) + "\n")
        for row in rows:
            f.write("\t".join(str(v) for v in row) + "\n")
