# 빡빡이삼촌: a bald, muscular uncle with stubble and thick brows in a white tank top.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import SKIN_TAN, WHITE, BLUE, DARK

LOOK = dict(
    name="빡빡이삼촌",
    skin=SKIN_TAN, head_colour=SKIN_TAN, torso=WHITE, sleeve=SKIN_TAN, torso_w=1.22, arm_r=8.0, hand_r=7.0,
    leg=BLUE, shoe=DARK, brows="thick",
    biceps=True,
    parts=[("stubble", dict()), ("tank_straps", dict(skin=SKIN_TAN)), ("muscles", dict())],
    blush=False,
)
