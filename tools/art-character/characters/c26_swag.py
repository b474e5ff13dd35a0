# 짹쓴: a swaggering dancer with a flat-brim cap, headphones and a gold chain.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import SKIN_TAN, TEAL, PURPLE, SUN, DARK, WHITE, CORAL, HAIR_DARK

LOOK = dict(
    name="짹쓴",
    skin=SKIN_TAN, torso=TEAL, leg=DARK, shoe=WHITE,
    parts=[("hair_short", dict(colour=HAIR_DARK)), ("snapback", dict(colour=PURPLE, brim=SUN)),
           ("headphones_neck", dict(colour=CORAL)), ("gold_chain", dict(colour=SUN))],
    eyes=dict(open="half"), mouths=dict(smile="smile"),
)
