# Sheet layouts of the character atlases and the rendering of one character frame into them.
import cairo
from PIL import Image, ImageEnhance

from .figure import draw_character
from .poses import GAME_FRAMES, MENU_FRAMES

DESIGN_W, DESIGN_H = 120.0, 200.0

GAME_FRAME = (60, 100)
GAME_SCALE = 0.5
GAME_PER_SHEET = 20

MENU_FRAME = (116, 184)
MENU_SCALE = 0.92
MENU_PER_SHEET = 10


def game_cell(c):
    """Top-left of character c's six-frame strip in its game sheet."""
    k = c % GAME_PER_SHEET
    return (k // 10) * 360, (k % 10) * 100


def menu_cell(c):
    """Top-left of character c's four-frame strip in its menu sheet."""
    j = c % MENU_PER_SHEET
    return 464 * (j // 5), 184 * (j % 5)


def game_sheet_size(count):
    columns = 2 if count > 10 else 1
    return 360 * columns, 1000


def menu_sheet_size(count):
    columns = 2 if count > 5 else 1
    return 464 * columns, 184 * min(count, 5)


def render_frame(look, pose, size, scale):
    """One frame as a PIL image: the design box scaled and centred, feet on the bottom edge."""
    w, h = size
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(surface)
    ctx.translate((w - DESIGN_W * scale) / 2, h - DESIGN_H * scale)
    ctx.scale(scale, scale)
    draw_character(ctx, look, pose)
    surface.flush()
    image = Image.frombuffer("RGBA", (w, h), bytes(surface.get_data()), "raw", "BGRa", surface.get_stride(), 1)
    image = image.copy()
    if pose.get("locked"):
        image = _greyed(image)
    return image


def _greyed(image):
    """A character the player has not bought yet: washed-out colours, same outline."""
    alpha = image.getchannel("A")
    rgb = ImageEnhance.Color(image.convert("RGB")).enhance(0.15)
    rgb = ImageEnhance.Brightness(rgb).enhance(1.08)
    out = rgb.convert("RGBA")
    out.putalpha(alpha)
    return out


def build_game_sheet(looks, first):
    sheet = Image.new("RGBA", game_sheet_size(len(looks)), (0, 0, 0, 0))
    for i, look in enumerate(looks):
        x0, y0 = game_cell(first + i)
        for f, pose in enumerate(GAME_FRAMES):
            frame = render_frame(look, pose, GAME_FRAME, GAME_SCALE)
            sheet.paste(frame, (x0 + f * GAME_FRAME[0], y0))
    return sheet


def build_menu_sheet(looks, first):
    sheet = Image.new("RGBA", menu_sheet_size(len(looks)), (0, 0, 0, 0))
    for i, look in enumerate(looks):
        x0, y0 = menu_cell(first + i)
        for f, pose in enumerate(MENU_FRAMES):
            frame = render_frame(look, pose, MENU_FRAME, MENU_SCALE)
            sheet.paste(frame, (x0 + f * MENU_FRAME[0], y0))
    return sheet
