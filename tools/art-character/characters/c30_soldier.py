# 상근이: a stern soldier in a helmet and camouflage, barking orders.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import SKIN, hex_rgb, DARK

OLIVE = hex_rgb("#7E9C5A")

LOOK = dict(
    name="상근이",
    skin=SKIN, torso=OLIVE, leg=OLIVE, shoe=DARK,
    parts=[("army_helmet", dict(colour=OLIVE)), ("camo", dict()), ("belt", dict(colour=hex_rgb("#5A4632")))],
    brows="angry", mouths=dict(smile="flat", grin="o"), blush=False,
)
