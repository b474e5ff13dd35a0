#!/usr/bin/env python3
"""Checks that the folders of the game include each other only in the allowed directions.

  - SDL (its headers or SDL_ names) appears only in engine/backend/sdl/ and in the frame
    benchmark's bare SDL loop; nothing else includes a back-end header that pulls SDL in.
  - engine/ includes only engine/ (it knows nothing of the game or its hosts).
  - src/platform/ includes only itself and engine/: it is the edge to the host, and the game
    reaches it through the interface the application installs at launch.
  - The folders of src/ and host/ form no include cycle, except those written in
    KNOWN_CYCLE_EDGES below; the application's launch files (LAUNCH_FILES) sit above them all.

Usage: check_layers.py [ROOT]   (prints every violation; exit 1 if there is one)
       check_layers.py --self-test   (plants each kind of violation in a scratch tree)
"""

import os
import re
import sys
import tempfile

# The cycles the layout forces, each entry (including file or folder, included path):
#  - ZorvUtil::mixArray shuffles with the quiz's Random, while the quiz uses ZorvUtil elsewhere.
#  - AppManager's interface builders append buttons to a layer's button table, while every
#    layer uses AppManager: app/ may include that one record header of layers/.
#  - A game ends in the main menu or the advertisement scene of scenes/, while the main menu
#    shows the game's contestants and starts games: the game scene may name those two scenes.
KNOWN_CYCLE_EDGES = {
    ("src/util/ZorvUtil.cpp", "quiz/Random.h"),
    ("app", "layers/SelectMenu.h"),
    ("src/play/CSceneGame.cpp", "scenes/CSceneMain.h"),
    ("src/play/CSceneGame.cpp", "scenes/CSceneAD.h"),
}

# app/ holds two levels: the game state every screen uses (AppManager and its tables) and, on
# top of every folder, the application that launches and drives the screens. The files of the
# second are their own node, "launch", which may include anything and which nothing includes.
LAUNCH_FILES = re.compile(r"^src/app/(CGameApp|ScreenDriver|Gallery\w*|AutoPlayer)\.(h|cpp)$")

SDL_HOME = "engine/backend/sdl/"
SDL_ALLOWED_FILES = {"bench/bench_frame.cpp"}  # the bare loop the engine frame is compared to
SCANNED = ["engine", "src", "host", "tests", "tools", "bench", "samples"]
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
SDL_NAME = re.compile(r"\bSDL_\w+|\bMix_\w+|\bTTF_\w+|\bIMG_\w+")
SDL_HEADER = re.compile(r"^SDL2?(/|_|\.h$)|^SDL\w*\.h$")


def strip_comments_and_strings(text):
    """Source without comments and string or character literals, lines kept."""
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
    return pattern.sub(lambda m: "\n" * m.group(0).count("\n"), text)


def source_files(root):
    for top in SCANNED:
        base = os.path.join(root, top)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames[:] = [d for d in dirnames if d not in ("build", "fixtures", ".git")]
            for name in sorted(filenames):
                if name.endswith(SOURCE_SUFFIXES):
                    path = os.path.join(dirpath, name)
                    yield os.path.relpath(path, root).replace(os.sep, "/")


def read(root, rel):
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
        return f.read()


def includes(text):
    """(line number, quoted?, path) of each #include."""
    out = []
    for m in INCLUDE.finditer(text):
        line = text.count("\n", 0, m.start()) + 1
        out.append((line, m.group(1) == '"', m.group(2)))
    return out


def folder_of(rel):
    """The layer a file belongs to: 'engine', 'host' or a folder of src/; None otherwise."""
    parts = rel.split("/")
    if LAUNCH_FILES.match(rel):
        return "launch"
    if parts[0] in ("engine", "host"):
        return parts[0]
    if parts[0] == "src" and len(parts) > 2:
        return parts[1]
    return None


def target_folder(rel, path, src_folders):
    """The layer an #include "path" of file rel reaches, or None (same folder, other files)."""
    first = path.split("/")[0]
    if LAUNCH_FILES.match("src/" + path):
        return "launch"
    if first in ("engine", "host"):
        return first
    if "/" in path and first in src_folders:
        return first
    return None


def check_sdl(root, files, problems):
    sdl_headers = set()
    for rel in files:
        if rel.startswith(SDL_HOME):
            for _, _, path in includes(read(root, rel)):
                if SDL_HEADER.search(path.split("/")[-1]) or path.startswith("SDL2/"):
                    sdl_headers.add(rel)
    for rel in files:
        if rel.startswith(SDL_HOME) or rel in SDL_ALLOWED_FILES:
            continue
        text = read(root, rel)
        for line, quoted, path in includes(text):
            name = path.split("/")[-1]
            if SDL_HEADER.search(name) or path.startswith("SDL2/"):
                problems.append(f"{rel}:{line}: includes the SDL header {path} outside {SDL_HOME}")
            elif quoted and path in sdl_headers:
                problems.append(f"{rel}:{line}: includes {path}, which pulls SDL in")
        code = strip_comments_and_strings(text)
        for m in SDL_NAME.finditer(code):
            line = code.count("\n", 0, m.start()) + 1
            problems.append(f"{rel}:{line}: uses {m.group(0)} outside {SDL_HOME}")
            break


def check_directions(root, files, src_folders, problems):
    for rel in files:
        layer = folder_of(rel)
        if layer not in ("engine", "platform"):
            continue
        for line, _, path in includes(read(root, rel)):
            reached = target_folder(rel, path, src_folders)
            if layer == "engine" and reached not in (None, "engine"):
                problems.append(f"{rel}:{line}: the engine includes {path} of the game")
            if layer == "platform" and reached not in (None, "engine", "platform"):
                problems.append(f"{rel}:{line}: platform/ includes {path}; it may use only "
                                "engine/ and itself")


def folder_graph(root, files, src_folders):
    """{folder: {folder: [(file, included path)]}} for src/ and host/, known edges left out."""
    graph = {}
    for rel in files:
        layer = folder_of(rel)
        if layer is None or layer == "engine":
            continue
        for _, _, path in includes(read(root, rel)):
            reached = target_folder(rel, path, src_folders)
            if reached in (None, "engine", layer):
                continue
            if (rel, path) in KNOWN_CYCLE_EDGES or (layer, path) in KNOWN_CYCLE_EDGES:
                continue
            graph.setdefault(layer, {}).setdefault(reached, []).append((rel, path))
    return graph


def tangles(graph):
    """The groups of folders that reach each other (strongly connected, two or more)."""
    index, low, on_stack, stack, groups = {}, {}, set(), [], []
    nodes = sorted(set(graph) | {b for edges in graph.values() for b in edges})

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph.get(node, {})):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for node in nodes:
        if node not in index:
            visit(node)
    return groups


def check_cycles(root, files, src_folders, problems):
    graph = folder_graph(root, files, src_folders)
    for group in tangles(graph):
        steps = []
        for a in group:
            for b in sorted(graph.get(a, {})):
                if b in group:
                    rel, path = graph[a][b][0]
                    more = len(graph[a][b]) - 1
                    steps.append(f"  {a} -> {b}: {rel} includes {path}" +
                                 (f" (and {more} more)" if more else ""))
        problems.append("include cycle between folders " + ", ".join(group) + "\n" +
                        "\n".join(steps))


def check(root):
    files = list(source_files(root))
    src = os.path.join(root, "src")
    src_folders = {d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d))}
    problems = []
    check_sdl(root, files, problems)
    check_directions(root, files, src_folders, problems)
    check_cycles(root, files, src_folders, problems)
    return problems


# --- Self-test: each planted violation must be reported ------------------------------------

CLEAN_TREE = {
    "engine/core/Thing.h": '#include <vector>\n#include "engine/core/Other.h"\n',
    "engine/backend/sdl/SdlThing.h": "#include <SDL.h>\n",
    "engine/backend/sdl/SdlQuiet.h": '#include "engine/core/Thing.h"\n',
    "src/app/App.cpp": '#include "quiz/Quiz.h"\n#include "platform/Edge.h"\n'
                       '#include "engine/backend/sdl/SdlQuiet.h"\n',
    "src/quiz/Quiz.cpp": '#include "util/Util.h"\n// SDL_Init is only named here\n',
    "src/util/ZorvUtil.cpp": '#include "quiz/Random.h"\n',
    "src/platform/Edge.cpp": '#include "engine/core/Director.h"\n#include "Edge.h"\n',
    "host/Host.cpp": '#include "app/App.h"\nconst char* s = "SDL_AUDIODRIVER";\n',
    "src/app/CGameApp.cpp": '#include "scenes/Title.h"\n#include "host/Host.h"\n',
    "src/scenes/Title.cpp": '#include "app/App.h"\n',
    "bench/bench_frame.cpp": "#include <SDL.h>\nvoid f() { SDL_Quit(); }\n",
}

PLANTED = [
    ("an SDL header in the game", "src/draw/Draw.cpp", "#include <SDL.h>\n", "SDL header"),
    ("an SDL call in the engine core", "engine/core/Loop.cpp", "void f() { SDL_Delay(1); }\n",
     "uses SDL_Delay"),
    ("a mixer call in a test", "tests/engine/T.cpp", "int n = Mix_Playing(-1);\n", "Mix_Playing"),
    ("a back-end header that pulls SDL in", "host/H.cpp",
     '#include "engine/backend/sdl/SdlThing.h"\n', "pulls SDL in"),
    ("the engine including the game", "engine/scene/N.cpp", '#include "app/App.h"\n',
     "the engine includes app/App.h"),
    ("the engine including the game in angle brackets", "engine/io/F.cpp",
     "#include <quiz/Quiz.h>\n", "the engine includes quiz/Quiz.h"),
    ("the engine including a host", "engine/app/R.cpp", '#include "host/Host.h"\n',
     "the engine includes host/Host.h"),
    ("platform including the game", "src/platform/P.cpp", '#include "util/Util.h"\n',
     "platform/ includes util/Util.h"),
    ("a new cycle between folders", "src/util/Util.cpp", '#include "app/App.h"\n',
     "include cycle"),
    ("a folder including the launch files", "src/scenes/Back.cpp", '#include "app/CGameApp.h"\n',
     "include cycle"),
    ("a cycle through the host", "src/app/Extra.cpp", '#include "host/Host.h"\n',
     "include cycle"),
]


def write_tree(root, files):
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def self_test():
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        clean = os.path.join(scratch, "clean")
        write_tree(clean, CLEAN_TREE)
        problems = check(clean)
        if problems:
            failures.append("the clean tree is reported:\n" + "\n".join(problems))
        for i, (what, rel, text, expected) in enumerate(PLANTED):
            tree = os.path.join(scratch, f"planted{i}")
            write_tree(tree, dict(CLEAN_TREE, **{rel: text}))
            problems = check(tree)
            if not any(expected in p for p in problems):
                failures.append(f"{what} ({rel}) is not reported; got: {problems}")
    for f in failures:
        print("self-test:", f)
    return 1 if failures else 0


def main(argv):
    if len(argv) > 1 and argv[1] == "--self-test":
        return self_test()
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    problems = check(os.path.abspath(root))
    for p in problems:
        print(p)
    if problems:
        print("\nThe rules are in CONVENTIONS.md. A cycle the layout truly forces is written into "
              "KNOWN_CYCLE_EDGES in this script, with its reason.")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
