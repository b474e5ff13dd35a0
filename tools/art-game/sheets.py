"""Writes the game-screen pictures and records every rectangle the game cuts from them.

Pictures go under assets/pzImage/game/ as optimised PNG (or JPEG for rooms); each rectangle
is kept for the manifest file, and the stamp lists the hashes of this tool's own sources.
"""
import io
import os

from PIL import Image

import gutters
import stamp

FOLDER = "pzImage/game/"
COLUMNS = ("file", "x", "y", "w", "h", "frames", "columns", "use", "where")

# Pictures of flat fills only: stored with a 256-colour palette, which shrinks them to a
# quarter with no visible change. Pictures with gradients or soft glows keep full colour,
# since a palette would band them.
FLAT_ART = {
    "bell.png", "game.png", "game_text.png", "num_0.png", "num_1.png", "result.png",
    "result_title.png", "eff_fail_2.png", "eff_fail_3.png", "eff_fail_5.png", "eff_fail_6.png",
    "eff_fail_7.png", "eff_fail_8.png", "eff_fail_10.png", "eff_fail_13.png", "eff_fail_14.png",
    "eff_fail_15.png", "eff_fail_1.png", "eff_fail_9.png", "eff_fail_12.png", "eff_fail_16.png",
    "board.png",
} | {"bg%d_obj_%d.png" % (place, i) for place in range(1, 5) for i in range(2)}


class Output:
    def __init__(self, repo_root, tool_name):
        self.root = repo_root
        self.tool = tool_name
        self.assets = os.path.join(repo_root, "assets")
        self.rows = []
        self.pending = {}  # PNGs wait for all their rectangles, which set their gutters
        os.makedirs(os.path.join(self.assets, FOLDER), exist_ok=True)

    # --- rectangles -------------------------------------------------------------------
    def rect(self, name, x, y, w, h, use, where, frames="", columns=""):
        self.rows.append((FOLDER + name, x, y, w, h, frames, columns, use, where))

    def strip(self, name, w, h, frames, columns, use, where):
        """A frame animation cut from (0, 0) in cells of w x h."""
        self.rect(name, 0, 0, w, h, use, where, frames, columns)

    # --- files ------------------------------------------------------------------------
    def _path(self, name):
        return os.path.join(self.assets, FOLDER, name)

    def png(self, name, surface):
        """Keep a cairo surface for an optimised PNG, written by manifest() once the gutters
        around all of its rectangles are known."""
        self.pending[name] = to_image(surface).copy()

    def _write_png(self, name, image):
        """An optimised PNG, indexed when it is flat art."""
        if name in FLAT_ART:
            image = image.quantize(256, method=Image.Quantize.FASTOCTREE, dither=Image.Dither.NONE)
        gutters.clear_gutters(image, [row[1:7] for row in self.rows if row[0] == FOLDER + name])
        data = io.BytesIO()
        image.save(data, "PNG", optimize=True)
        self._write(name, data.getvalue())

    def jpeg(self, name, surface, quality=88):
        image = to_image(surface).convert("RGB")
        data = io.BytesIO()
        image.save(data, "JPEG", quality=quality, optimize=True, subsampling=0)
        self._write(name, data.getvalue())
        return image

    def _write(self, name, data):
        path = self._path(name)
        with open(path, "wb") as f:
            f.write(data)

    def manifest(self):
        for name in sorted(self.pending):
            self._write_png(name, self.pending[name])
        self.pending = {}
        path = os.path.join(self.assets, "manifest", self.tool + ".tsv")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write("\t".join(COLUMNS) + "\n")
            for row in self.rows:
                f.write("\t".join(str(v) for v in row) + "\n")

    def stamp(self, source_dir):
        """The tool's source stamp (see tools/assetkit/stamp.py)."""
        stamp.write_stamp(os.path.join(self.assets, ".stamps", self.tool + ".sha256"), self.root,
                          source_dir)


def to_image(surface):
    """cairo ARGB32 (premultiplied) to a straight-alpha Pillow image."""
    surface.flush()
    w, h = surface.get_width(), surface.get_height()
    return Image.frombuffer("RGBA", (w, h), bytes(surface.get_data()), "raw", "BGRa", surface.get_stride(), 1)
