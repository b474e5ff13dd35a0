# 식빵남: a man whose head is a slice of toast: golden crust, soft crumb, shirt and tie.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import hex_rgb, WHITE, CORAL, BROWN, DARK, SKIN

CRUST = hex_rgb("#D9954A")

LOOK = dict(
    name="식빵남",
    skin=SKIN, head="bread", head_colour=CRUST, head_size=(36.0, 34.0), torso=WHITE, leg=BROWN, shoe=DARK,
    parts=[("bread_crumb", dict(colour=hex_rgb("#FFEBC2"))), ("tie", dict(colour=CORAL)), ("collar", dict())],
)
