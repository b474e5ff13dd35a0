# 빨간악마: a football supporter in red with a devil-horn headband and painted cheeks.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import SKIN, RED, HAIR_DARK, WHITE, DARK, CORAL

LOOK = dict(
    name="빨간악마",
    skin=SKIN, torso=RED, leg=DARK, shoe=WHITE,
    parts=[("hair_short", dict(colour=HAIR_DARK)), ("devil_horns", dict(colour=CORAL)),
           ("face_paint", dict(colour=RED)), ("jersey_number", dict(colour=WHITE)), ("tail_curl", dict(colour=RED))],
    mouths=dict(smile="grin"), blush=False,
)
