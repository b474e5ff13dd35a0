# 라이더스: a delivery rider in an orange helmet with the delivery box on his back.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import SKIN, ORANGE, SKY, TEAL, DARK, BLUE, WHITE

LOOK = dict(
    name="라이더스",
    skin=SKIN, torso=BLUE, leg=DARK, shoe=DARK, hand=DARK,
    parts=[("delivery_box", dict(colour=TEAL)), ("rider_helmet", dict(colour=ORANGE, visor=SKY)),
           ("zip_line", dict(colour=WHITE))],
)
