# Per-character parts (hair, headgear, face items, clothes, held things, effects), each
# registered by name with the layer it is painted in. Looks list them by name with options;
# the figure paints every layer's parts in list order.
REGISTRY = {}


def part(layer):
    def register(fn):
        REGISTRY[fn.__name__] = (layer, fn)
        return fn
    return register


# Importing the part modules fills the registry.
from . import hair, headgear, face, clothes, held, effects  # noqa: E402
from .snake import draw_snake  # noqa: E402

MODULES = (hair, headgear, face, clothes, held, effects)
__all__ = ["REGISTRY", "part", "draw_snake", "MODULES"]
