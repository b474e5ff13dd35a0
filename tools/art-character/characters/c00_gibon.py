# 기본이: the everyday boy, first starting character.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import SKIN, HAIR_BROWN, SKY, BLUE, DARK

LOOK = dict(
    name="기본이",
    skin=SKIN, torso=SKY, leg=BLUE, shoe=DARK,
    parts=[("hair_short", dict(colour=HAIR_BROWN)), ("collar", dict())],
)
