# 헬남: a gym enthusiast with spiky hair, a sweatband, a red tank top and a dumbbell.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import SKIN_TAN, HAIR_DARK, RED, DARK, WHITE

LOOK = dict(
    name="헬남",
    skin=SKIN_TAN, torso=RED, sleeve=SKIN_TAN, torso_w=1.15, arm_r=7.5, hand_r=6.5, leg=DARK, shoe=WHITE,
    biceps=True,
    parts=[("hair_spiky", dict(colour=HAIR_DARK)), ("headband", dict(colour=WHITE)),
           ("tank_straps", dict(skin=SKIN_TAN)), ("dumbbell", dict(side=1))],
    brows="angry",
)
