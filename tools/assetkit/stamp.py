"""Source stamps of the asset generators: one sha256sum-style line for every source file an
output depends on (the generator's own folder, this kit, and any folder it borrows from), so the
asset test can tell when committed assets are older than the code that draws them.
"""
import hashlib
import os

KIT = os.path.dirname(os.path.abspath(__file__))


def source_files(root, folders):
    """Paths relative to root of every file below folders, sorted, without Python caches."""
    sources = set()
    for folder in folders:
        for base, dirs, files in os.walk(folder):
            dirs[:] = sorted(d for d in dirs if d != "__pycache__")
            for name in files:
                if not name.endswith(".pyc"):
                    sources.add(os.path.relpath(os.path.join(base, name), root))
    return sorted(sources)


def write_stamp(path, root, tool_dir, borrowed=()):
    """Writes the stamp of the generator in tool_dir: its own sources, this kit's and those of
    the borrowed folders."""
    lines = []
    for rel in source_files(root, [tool_dir, KIT, *borrowed]):
        with open(os.path.join(root, rel), "rb") as f:
            lines.append("%s  %s\n" % (hashlib.sha256(f.read()).hexdigest(), rel))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.writelines(lines)
