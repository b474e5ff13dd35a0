# 아기뱀: a baby snake coiled up, big eyes and a tiny forked tongue.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import GRASS, CREAM

LOOK = dict(
    name="아기뱀",
    figure="snake", skin=GRASS, belly=CREAM, head_size=(33.0, 27.0), head_dy=16.0,
    eye_dy=-2.0, eye_gap=12.0, mouth_dy=10.0, mouths=dict(smile="smile"),
)
