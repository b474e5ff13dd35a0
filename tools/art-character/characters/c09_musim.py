# 무심이: the unbothered one: sleepy half-closed eyes, a flat mouth, a grey hoodie.
from rig.palette import SKIN, GREY, HAIR_DARK, DARK, WHITE

LOOK = dict(
    name="무심이",
    skin=SKIN, torso=GREY, leg=DARK, shoe=WHITE,
    parts=[("hood", dict(colour=GREY)), ("hair_bangs", dict(colour=HAIR_DARK, waves=5, depth=3)),
           ("hood_rim", dict(colour=GREY)), ("zip_line", dict())],
    eyes=dict(open="half", happy="half"), mouths=dict(smile="flat", grin="flat"), blush=False,
)
