# 뿌우: a spotted cow who loves milk ("밀크").
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import WHITE, DARK, PINK, CREAM, SKY

LOOK = dict(
    name="뿌우",
    skin=WHITE, torso=WHITE, leg=WHITE, shoe=DARK, hand=DARK,
    parts=[("horns", dict(colour=CREAM)), ("cow_ears", dict()), ("cow_spots", dict()),
           ("muzzle", dict(colour=PINK)), ("bib", dict(colour=SKY, trim=WHITE)), ("milk", dict(side=1))],
    eye_dy=-2.0, mouth_dy=26.0, mouths=dict(smile="none", grin="small_o"), blush=False,
)
