# 쪽쪽이: a baby in a sunny romper with a pacifier, always kissing ("쪽").
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import SKIN, SUN, TEAL, HAIR_BROWN, WHITE, CORAL

LOOK = dict(
    name="쪽쪽이",
    skin=SKIN, head_size=(40.0, 37.0), head_dy=2.0, torso=SUN, leg=SUN, shoe=WHITE,
    torso_style="round", arm_len=0.85,
    parts=[("hearts", dict(colour=CORAL)), ("hair_tuft", dict(colour=HAIR_BROWN)), ("pacifier", dict(colour=TEAL, nipple=CORAL)),
           ("buttons", dict(colour=TEAL, second=CORAL))],
    no_mouth=True,
)
