# 까불이: a cheeky prankster with a backwards cap, freckles, a stuck-out tongue and stripes.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import SKIN, CORAL, HAIR_BROWN, ORANGE, SUN, BLUE, WHITE

LOOK = dict(
    name="까불이",
    skin=SKIN, torso=ORANGE, leg=BLUE, shoe=WHITE,
    parts=[("hair_short", dict(colour=HAIR_BROWN)), ("cap_back", dict(colour=CORAL)),
           ("stripes", dict(colour=SUN)), ("freckles", dict())],
    mouths=dict(smile="tongue"),
)
