# 나루터: a ferryman in a straw hat and striped shirt with his oar.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import SKIN_TAN, WHITE, BLUE, HAIR_DARK, BROWN, DARK

LOOK = dict(
    name="나루터",
    skin=SKIN_TAN, torso=WHITE, leg=BROWN, shoe=DARK,
    parts=[("hair_short", dict(colour=HAIR_DARK)), ("straw_hat", dict()), ("stripes", dict(colour=BLUE, count=3)),
           ("oar", dict(side=1))],
    mouths=dict(smile="grin"),
)
