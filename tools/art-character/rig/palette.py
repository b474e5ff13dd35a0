# The shared art palette and small colour helpers.
# Colours are (r, g, b) floats in 0..1, the form cairo takes.


def hex_rgb(code):
    code = code.lstrip("#")
    return tuple(int(code[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


INK = hex_rgb("#2B2340")
WHITE = hex_rgb("#FFFFFF")
CREAM = hex_rgb("#FFF4D6")
SUN = hex_rgb("#FFD23F")
ORANGE = hex_rgb("#FF9F43")
CORAL = hex_rgb("#FF5A5F")
PINK = hex_rgb("#FF9EC7")
SKY = hex_rgb("#7FD3FF")
BLUE = hex_rgb("#3A86FF")
TEAL = hex_rgb("#2EC4B6")
GRASS = hex_rgb("#7ED957")
PURPLE = hex_rgb("#9B7BFF")
BROWN = hex_rgb("#A9744F")
GREY = hex_rgb("#B8B5C9")

# Mixed tones used by several characters (skin, hair, dark cloth).
SKIN = hex_rgb("#FFD9B8")
SKIN_TAN = hex_rgb("#E8AE80")
HAIR_DARK = hex_rgb("#4A3B52")
HAIR_BROWN = hex_rgb("#7A4E33")
BLONDE = hex_rgb("#FFE27A")
DARK = hex_rgb("#3E3A55")
RED = hex_rgb("#E63946")

SHADOW_ALPHA = 0.18


def mix(a, b, t):
    """Blend colour a towards b by t (0 gives a, 1 gives b)."""
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def shade(colour, amount=0.22):
    """The one darker tone used for form: towards ink, keeping the hue."""
    return mix(colour, INK, amount)


def light(colour, amount=0.45):
    return mix(colour, WHITE, amount)
