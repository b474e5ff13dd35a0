# 헤롱이: a dizzy sleepyhead in a nightcap and striped pyjamas, stars circling overhead.
# Look data for the shared rig; the character index is the number in the file name.
from rig.palette import SKIN, SKY, WHITE, BLUE, ORANGE, SUN

LOOK = dict(
    name="헤롱이",
    skin=SKIN, torso=SKY, leg=SKY, shoe=BLUE,
    parts=[("hair_messy", dict(colour=ORANGE)), ("nightcap", dict(colour=BLUE, pom=WHITE)),
           ("stripes", dict(colour=WHITE, count=3)), ("dizzy_stars", dict(colour=SUN))],
    eyes=dict(open="swirl", worried="swirl", happy="swirl"), mouths=dict(smile="wavy"),
)
