# 핑토: a pink rabbit with long ears, holding a carrot ("당근이지").
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import PINK, CREAM, light

LOOK = dict(
    name="핑토",
    skin=PINK, torso=PINK, belly=CREAM, leg=PINK, shoe=light(PINK, 0.5),
    parts=[("bunny_ears", dict(colour=PINK)), ("carrot", dict(side=1))],
    head_size=(37.0, 34.0),
)
