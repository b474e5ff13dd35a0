# 싸나이: a tough guy with a pompadour, dark glasses and a leather jacket, loyal to the end.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import SKIN, HAIR_DARK, DARK, WHITE, BLUE, INK

LOOK = dict(
    name="싸나이",
    skin=SKIN, torso=DARK, leg=BLUE, shoe=INK,
    parts=[("hair_pompadour", dict(colour=HAIR_DARK)), ("jacket", dict(colour=DARK, inner=WHITE)),
           ("sunglasses", dict())],
    brows="angry", mouths=dict(smile="flat", grin="teeth"), blush=False,
)
