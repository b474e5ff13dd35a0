"""Gutters between the cells of an atlas: the clear band a scaled cell may sample from."""

GUTTER = 2  # pixels kept clear around every cell


def cells_of(rows):
    """(x, y, w, h) of every cell the game cuts: each frame of a strip is a cell of its own."""
    cells = set()
    for x, y, w, h, frames, columns in rows:
        x, y, w, h = int(x), int(y), int(w), int(h)
        frames, columns = int(frames or 1), int(columns or 1)
        for f in range(frames):
            cells.add((x + (f % columns) * w, y + (f // columns) * h, w, h))
    return sorted(cells)


def clear_gutters(image, rows):
    """Clears the pixels within GUTTER of every cell's outside, so that a cell drawn a little
    scaled (the desktop window's 0.98) never takes in a line of its neighbour's edge. Where the
    game's own rectangles overlap, the common part is left as drawn. image: RGBA, or indexed
    with a fully transparent colour (run it after the palette is made, which could otherwise
    give a cleared pixel a faint colour again); changed in place."""
    if image.mode == "P":
        alphas = image.getpalette("RGBA")[3::4]
        if 0 not in alphas:
            raise ValueError("an indexed picture without a transparent colour has no gutters")
        clear = alphas.index(0)

        def alpha(value):
            return alphas[value]
    else:
        clear = (0, 0, 0, 0)

        def alpha(value):
            return value[3]

    width, height = image.size
    pixels = image.load()
    cells = cells_of(rows)

    def inside(px, py, c):
        return c[0] <= px < c[0] + c[2] and c[1] <= py < c[1] + c[3]

    for cell in cells:
        x, y, w, h = cell
        overlapping = [c for c in cells if c != cell and c[0] < x + w and x < c[0] + c[2]
                       and c[1] < y + h and y < c[1] + c[3]]
        for py in range(max(0, y - GUTTER), min(height, y + h + GUTTER)):
            for px in range(max(0, x - GUTTER), min(width, x + w + GUTTER)):
                if inside(px, py, cell) or alpha(pixels[px, py]) == 0:
                    continue
                if any(inside(px, py, c) for c in overlapping):
                    continue
                pixels[px, py] = clear
