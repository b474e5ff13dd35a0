# 허리케인: a disco dancer with wind-swept hair, shades and a glittering shirt, in a whirlwind.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import SKIN, PURPLE, CORAL, SUN, WHITE, SKY, DARK

LOOK = dict(
    name="허리케인",
    skin=SKIN, torso=CORAL, leg=WHITE, shoe=DARK,
    parts=[("hair_wind", dict(colour=PURPLE)), ("sunglasses", dict(colour=PURPLE)),
           ("disco_collar", dict(colour=SUN)), ("wind_swirls", dict(colour=SKY))],
    mouths=dict(smile="grin"),
)
