# 뱃남: a kid in a bat hood with pointy ears, a mask and a bat-wing cape.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import SKIN, PURPLE, DARK, SUN, GREY, hex_rgb

HOOD = hex_rgb("#4B3F72")

LOOK = dict(
    name="뱃남",
    skin=SKIN, torso=HOOD, leg=DARK, shoe=DARK, hand=GREY,
    parts=[("cape", dict(colour=PURPLE)), ("bat_ears", dict(colour=HOOD)), ("bat_mask", dict(colour=HOOD)),
           ("belt", dict(colour=SUN))],
    eyes=dict(open="dot", happy="happy", worried="dot", wide="wide", sad="sad"),
    blush=False,
)
