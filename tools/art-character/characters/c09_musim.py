# 무심이: the unbothered one: sleepy half-closed eyes, a flat mouth, a grey hoodie with the hood down.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import SKIN, GREY, HAIR_DARK, DARK, WHITE

LOOK = dict(
    name="무심이",
    skin=SKIN, torso=GREY, leg=DARK, shoe=WHITE,
    parts=[("hair_bangs", dict(colour=HAIR_DARK, waves=5, depth=3)), ("hood_down", dict(colour=GREY)),
           ("zip_line", dict())],
    eyes=dict(open="half", happy="half"), mouths=dict(smile="flat", grin="flat"), blush=False,
)
