# 기보늬: the everyday girl with pigtails, second starting character.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import SKIN, HAIR_BROWN, PINK, CORAL, WHITE

LOOK = dict(
    name="기보늬",
    skin=SKIN, torso=PINK, torso_style="dress", leg=SKIN, shoe=CORAL,
    parts=[("hair_pigtails", dict(colour=HAIR_BROWN, bow=CORAL)),
           ("hair_bangs", dict(colour=HAIR_BROWN)), ("collar", dict(colour=WHITE))],
    eyes=dict(open="lash"),
)
