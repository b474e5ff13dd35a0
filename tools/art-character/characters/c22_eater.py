# 삼십끼형: a big, round eater with a bib and a drumstick, always asking for one more bite.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import SKIN, ORANGE, HAIR_DARK, BROWN, DARK, WHITE, CORAL

LOOK = dict(
    name="삼십끼형",
    skin=SKIN, torso=ORANGE, torso_style="round", torso_w=1.45, head_size=(40.0, 36.0), arm_r=7.0,
    leg=BROWN, shoe=DARK,
    parts=[("hair_short", dict(colour=HAIR_DARK)), ("bib", dict(colour=WHITE, trim=CORAL)),
           ("drumstick", dict(side=1))],
    mouths=dict(smile="grin"),
)
