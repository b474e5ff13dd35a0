# 진거: a friendly, groaning zombie with pale green skin, a bandage and a tattered shirt.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import hex_rgb, HAIR_DARK, GREY, BROWN, DARK

PALE = hex_rgb("#A9D99A")

LOOK = dict(
    name="진거",
    skin=PALE, torso=hex_rgb("#8A9BB8"), leg=BROWN, shoe=DARK,
    parts=[("hair_messy", dict(colour=HAIR_DARK)), ("bandage", dict()), ("stitches", dict()),
           ("torn_shirt", dict(colour=GREY))],
    eyes=dict(open="half"), mouths=dict(smile="wavy", grin="o"), blush=False,
)
