# 김여사님: a cheerful auntie with a curly perm, pearls, a purple cardigan and a handbag.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import SKIN, PURPLE, CORAL, DARK, hex_rgb

LOOK = dict(
    name="김여사님",
    skin=SKIN, torso=PURPLE, torso_style="dress", leg=SKIN, shoe=DARK,
    parts=[("hair_perm", dict(colour=hex_rgb("#5B3A4F"))), ("pearls", dict()), ("handbag", dict(side=1, colour=CORAL))],
    mouths=dict(smile="lips"), eyes=dict(open="lash"),
)
