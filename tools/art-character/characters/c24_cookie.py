# 쿠키: a gingerbread cookie with white icing and candy buttons.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import hex_rgb, CORAL, SKY

DOUGH = hex_rgb("#C98A4E")

LOOK = dict(
    name="쿠키",
    skin=DOUGH, torso=DOUGH, leg=DOUGH, shoe=DOUGH, torso_w=1.1, arm_r=7.0, hand_r=7.0, leg_r=7.0,
    parts=[("buttons", dict(colour=CORAL, second=SKY)), ("icing", dict())],
    eyes=dict(open="dot", worried="dot"),
)
