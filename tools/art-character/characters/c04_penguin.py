# 펭이: a round penguin with a white face and belly, flippers and orange feet.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import DARK, WHITE, ORANGE

LOOK = dict(
    name="펭이",
    skin=DARK, torso=DARK, belly=WHITE, torso_w=1.2, arm_style="flipper", leg_style="feet", shoe=ORANGE,
    parts=[("penguin_face", dict()), ("beak", dict(colour=ORANGE))],
    no_mouth=True, blush=True,
)
