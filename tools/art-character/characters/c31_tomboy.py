# 말괄량이: a bouncy tomboy with a high orange ponytail, freckles, a plaster and overalls.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import SKIN, ORANGE, SUN, BLUE, WHITE

LOOK = dict(
    name="말괄량이",
    skin=SKIN, torso=SUN, leg=BLUE, shoe=WHITE,
    parts=[("hair_ponytail", dict(colour=ORANGE)), ("hair_bangs", dict(colour=ORANGE, waves=3, depth=5)),
           ("freckles", dict()), ("bandaid", dict()), ("overalls", dict(colour=BLUE))],
    mouths=dict(smile="grin"),
)
