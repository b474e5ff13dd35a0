# 오면살려: a goalkeeper in a green jersey with big gloves, ready for whatever comes at him.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import SKIN, GRASS, ORANGE, DARK, WHITE, HAIR_BROWN

LOOK = dict(
    name="오면살려",
    skin=SKIN, torso=GRASS, leg=DARK, shoe=WHITE, hand_r=7.0,
    parts=[("hair_spiky", dict(colour=HAIR_BROWN)), ("collar", dict(colour=WHITE)),
           ("jersey_number", dict()), ("gloves", dict(colour=ORANGE))],
    brows="angry",
)
