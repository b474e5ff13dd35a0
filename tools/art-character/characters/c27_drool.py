# 질질이: a floppy-eared puppy with its tongue out, drooling.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import hex_rgb, HAIR_BROWN, CREAM

FUR = hex_rgb("#E0AA6E")

LOOK = dict(
    name="질질이",
    skin=FUR, torso=FUR, belly=CREAM, leg=FUR, shoe=HAIR_BROWN, hand=FUR,
    parts=[("dog_ears", dict(colour=HAIR_BROWN)), ("dog_nose", dict()), ("drool", dict()),
           ("tail_curl", dict(colour=FUR))],
    mouth_dy=20.0, mouths=dict(smile="tongue", grin="tongue"),
)
