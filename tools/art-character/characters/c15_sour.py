# 아이셔: a lemon-headed kid, always puckering at something sour.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import SUN, GRASS, SKIN, TEAL, WHITE, hex_rgb

LOOK = dict(
    name="아이셔",
    skin=SKIN, head="lemon", head_colour=hex_rgb("#FFE14D"), head_size=(39.0, 34.0), torso=GRASS, leg=TEAL,
    shoe=WHITE,
    parts=[("sour_lines", dict()), ("leaf", dict(colour=GRASS)), ("collar", dict(colour=SUN))],
    eyes=dict(open="squint", worried="squint"), mouths=dict(smile="small_o", grin="o"),
)
