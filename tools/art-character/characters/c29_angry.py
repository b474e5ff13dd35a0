# 헐끄: a big green grump, fuming with steam, in a torn purple shirt.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import hex_rgb, HAIR_DARK, PURPLE

GREEN = hex_rgb("#74C957")

LOOK = dict(
    name="헐끄",
    skin=GREEN, torso=GREEN, torso_w=1.3, arm_r=8.5, hand_r=7.5, leg=PURPLE, shoe=GREEN,
    biceps=True,
    parts=[("hair_spiky", dict(colour=HAIR_DARK)), ("torn_shirt", dict(colour=PURPLE)), ("muscles", dict()),
           ("steam", dict())],
    brows="angry", mouths=dict(smile="teeth", grin="teeth"), blush=False,
)
