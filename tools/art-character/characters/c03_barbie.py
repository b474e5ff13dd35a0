# 바비녀: a glamorous blonde doll-like girl in a pink dress.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import SKIN, BLONDE, PINK, CORAL

LOOK = dict(
    name="바비녀",
    skin=SKIN, torso=PINK, torso_style="dress", leg=SKIN, shoe=CORAL,
    parts=[("hair_long_back", dict(colour=BLONDE, length=50)), ("hair_bangs", dict(colour=BLONDE, waves=3, depth=3)),
           ("hairband", dict(colour=CORAL)), ("pearls", dict())],
    eyes=dict(open="lash", worried="lash"),
    mouths=dict(smile="lips"),
)
