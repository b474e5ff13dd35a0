# 반짝이: a star-headed sparkler surrounded by twinkles.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import SUN, SKY, PURPLE, WHITE, BLUE, hex_rgb

LOOK = dict(
    name="반짝이",
    skin=hex_rgb("#FFE14D"), head="star", head_size=(36.0, 34.0), head_dy=-2.0, torso=PURPLE, leg=BLUE,
    shoe=WHITE, hand=hex_rgb("#FFE14D"),
    parts=[("sparkles", dict(colour=SUN)), ("stripes", dict(colour=SKY, count=2))],
    eye_dy=6.0, mouth_dy=18.0,
)
