# Pose tables: what each frame of the game and menu sheets shows. Feet never move between
# frames of a sheet, so the engine's bottom-centre anchor keeps every character in place.

STAND = dict(arms=(10, 10), eyes="open", mouth="smile")

# In-game cell: six frames of 60 x 100.
GAME_FRAMES = (
    dict(STAND, phase=0),                                              # 0 stand
    dict(STAND, bob=2.5, arms=(16, 16), phase=1),                      # 1 stand, breathing
    dict(arms=(160, 160), bob=-2, eyes="happy", mouth="grin", legs=3, phase=1),   # 2 cheer
    dict(arms=("cheek", "cheek"), arms_front=True, eyes="worried", brows="worried",
         mouth="wavy", sweat=0, dx=-1.5, bob=1, phase=0),              # 3 worried
    dict(arms=("cheek", "cheek"), arms_front=True, eyes="worried", brows="worried",
         mouth="wavy", sweat=1, dx=1.5, bob=1, phase=1),               # 4 worried, shaking
    dict(arms=(130, 130), eyes="wide", mouth="o", legs=4, bob=-2, phase=0),        # 5 shocked
)

# Menu cell: four frames of 116 x 184.
MENU_FRAMES = (
    dict(arms=(10, 150), eyes="open", mouth="grin", phase=0),          # idle A, waving
    dict(arms=(14, 118), eyes="open", mouth="grin", bob=2, phase=1),   # idle B
    dict(STAND, eyes="open", mouth="smile", locked=True, phase=0),     # not owned yet: greyed
    dict(arms=(4, 4), eyes="sad", brows="worried", mouth="frown", tears=True,
         bob=4, head_drop=3, phase=1),                                 # lost the game
)
