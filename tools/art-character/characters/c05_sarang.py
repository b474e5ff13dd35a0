# 사랑이: a heart-headed sweetheart with a little heart antenna.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import CORAL, PINK, WHITE, RED, light

LOOK = dict(
    name="사랑이",
    skin=CORAL, head="heart", head_size=(40.0, 36.0), torso=PINK, sleeve=PINK, hand=CORAL,
    leg=light(PINK, 0.3), shoe=RED,
    parts=[("hearts", dict(colour=PINK)), ("heart_antenna", dict(colour=PINK)), ("collar", dict(colour=WHITE))],
    mouth_dy=14.0, eye_dy=0.0,
)
