# 이계인: a green alien with big dark eyes, antennae and a silver-teal suit.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import GRASS, TEAL, SUN, GREY, PURPLE

LOOK = dict(
    name="이계인",
    skin=GRASS, head="alien", head_size=(40.0, 36.0), torso=TEAL, leg=TEAL, shoe=GREY,
    parts=[("antennae", dict(colour=GRASS, tip=SUN)), ("belt", dict(colour=PURPLE))],
    eyes=dict(open="alien", worried="alien"), eye_gap=14.0, mouth_dy=21.0,
    mouths=dict(smile="small_o", grin="small_o"), blush=False,
)
