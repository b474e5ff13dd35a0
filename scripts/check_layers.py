#!/usr/bin/env python3
"""Checks that the folders of the game include each other only down one rank order.

  - The layers, lowest first, are RANKS: engine/, the folders of src/, host/ and src/launch/.
    A file may include its own layer and the layers below it, never one above: so the engine
    includes nothing of the game, and nothing includes the launch (the application object, main()
    and the drivers). Every folder of src/ has its rank; a new one must be given one here.
  - SDL (its headers or SDL_ names) appears only in SDL_HOMES; nothing else includes a back-end
    header that pulls SDL in.
  - The engine's sources never name the game (GAME_NAMES).
  - tests/, tools/, bench/, samples/ and fuzz/ stand outside the order and may include any layer;
    the SDL rule holds for them too.
  - The folders form no include cycle: with the order kept this cannot happen, and the search
    stays as a backstop that names the files of a cycle if a rule above is ever loosened.
There is no list of exceptions: an include that points up the order is a fault to be mended.

Usage: check_layers.py [ROOT]   (prints every violation; exit 1 if there is one)
       check_layers.py --self-test   (plants each kind of violation in a scratch tree)
"""

import os
import re
import sys
import tempfile

# Lowest first. The folders of src/ are named bare; "launch" is src/launch/.
RANKS = ["engine", "platform", "util", "quiz", "draw", "app", "layers", "play", "scenes", "host",
         "launch"]
RANK = {name: i for i, name in enumerate(RANKS)}
TOP_LEVEL_LAYERS = ("engine", "host")  # the layers that are folders of the root, not of src/

SDL_HOMES = ("engine/backend/sdl/",  # the back end
             "bench/bench_frame.cpp",  # the bare SDL loops the engine's frames are compared with
             "bench/bench_screens.cpp")
GAME_NAMES = re.compile(r"tovrel|토브렐|보르밀", re.I)
SCANNED = ["engine", "src", "host", "tests", "tools", "bench", "samples", "fuzz"]
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
SKIPPED_DIRS = ("build", "fixtures", ".git")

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
            dirnames[:] = [d for d in dirnames if d not in SKIPPED_DIRS]
            for name in sorted(filenames):
                if name.endswith(SOURCE_SUFFIXES) or (top == "engine" and
                                                      name == "CMakeLists.txt"):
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


def layer_of(rel):
    """The layer of a path from the root: a name of RANKS, "src/<folder>" for a folder of src/
    that has no rank, or None outside the layers (tests, tools, a file directly in src/)."""
    parts = rel.split("/")
    if parts[0] in TOP_LEVEL_LAYERS and len(parts) > 1:
        return parts[0]
    if parts[0] == "src" and len(parts) > 2:
        return parts[1] if parts[1] in RANK else "src/" + parts[1]
    return None


def reached_layer(root, rel, quoted, path):
    """The layer an #include of file rel reaches, or None (the standard library, a system
    header, a file beside the includer's that is no layer's)."""
    if quoted:
        beside = os.path.normpath(os.path.join(os.path.dirname(rel), path)).replace(os.sep, "/")
        if path.startswith(("./", "../")) or os.path.isfile(os.path.join(root, beside)):
            return layer_of(beside)
    first = path.split("/")[0]
    if "/" not in path:
        return None
    if first in TOP_LEVEL_LAYERS:
        return first
    if os.path.isdir(os.path.join(root, "src", first)) or first in RANK:
        return layer_of("src/" + path)
    return None


def order_text():
    return " < ".join(RANKS)


def check_ranks(root, files, problems):
    src = os.path.join(root, "src")
    for name in sorted(os.listdir(src)) if os.path.isdir(src) else []:
        if os.path.isdir(os.path.join(src, name)) and name not in RANK:
            problems.append(f"src/{name}/ has no rank in the order ({order_text()}); "
                            "give it one in RANKS and in CONVENTIONS.md")
    for rel in files:
        layer = layer_of(rel)
        if layer not in RANK:
            continue
        for line, quoted, path in includes(read(root, rel)):
            reached = reached_layer(root, rel, quoted, path)
            if reached is None or reached == layer or reached not in RANK:
                continue
            if RANK[reached] < RANK[layer]:
                continue
            if layer == "engine":
                why = "the engine knows nothing of the game or its hosts"
            elif reached == "launch":
                why = "nothing includes the launch"
            else:
                why = f"{reached}/ ranks above {layer}/"
            problems.append(f"{rel}:{line}: {layer}/ includes {path}, up the order: {why}")


def check_sdl(root, files, problems):
    def is_sdl_home(rel):
        return any(rel == h or (h.endswith("/") and rel.startswith(h)) for h in SDL_HOMES)

    def names_sdl_header(path):
        return SDL_HEADER.search(path.split("/")[-1]) or path.startswith("SDL2/")

    sdl_headers = set()
    for rel in files:
        if is_sdl_home(rel) and any(names_sdl_header(p) for _, _, p in includes(read(root, rel))):
            sdl_headers.add(rel)
    for rel in files:
        if is_sdl_home(rel):
            continue
        text = read(root, rel)
        for line, quoted, path in includes(text):
            if names_sdl_header(path):
                problems.append(f"{rel}:{line}: includes the SDL header {path} outside "
                                f"{SDL_HOMES[0]}")
            elif quoted and path in sdl_headers:
                problems.append(f"{rel}:{line}: includes {path}, which pulls SDL in")
        code = strip_comments_and_strings(text)
        for m in SDL_NAME.finditer(code):
            line = code.count("\n", 0, m.start()) + 1
            problems.append(f"{rel}:{line}: uses {m.group(0)} outside {SDL_HOMES[0]}")
            break


def check_engine_names(root, files, problems):
    for rel in files:
        if layer_of(rel) != "engine":
            continue
        text = read(root, rel)
        for m in GAME_NAMES.finditer(text):
            line = text.count("\n", 0, m.start()) + 1
            problems.append(f"{rel}:{line}: the engine names the game (\"{m.group(0)}\"); "
                            "it gets the program's name from eng::Program")
            break


def folder_graph(root, files):
    """{layer: {layer: [(file, included path)]}} over every layer of the tree."""
    graph = {}
    for rel in files:
        layer = layer_of(rel)
        if layer is None:
            continue
        for _, quoted, path in includes(read(root, rel)):
            reached = reached_layer(root, rel, quoted, path)
            if reached in (None, layer):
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


def check_cycles(root, files, problems):
    graph = folder_graph(root, files)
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
    sources = [rel for rel in files if rel.endswith(SOURCE_SUFFIXES)]
    problems = []
    check_ranks(root, sources, problems)
    check_sdl(root, sources, problems)
    check_engine_names(root, files, problems)
    check_cycles(root, sources, problems)
    return problems


# --- Self-test: each planted violation must be reported -----------------------------------------

CLEAN_TREE = {
    "engine/core/Thing.h": '#include <vector>\n#include "engine/core/Other.h"\n',
    "engine/core/Other.h": "// the engine's own program name comes from eng::Program\n",
    "engine/CMakeLists.txt": "add_library(engine STATIC core/Thing.cpp)\n",
    "engine/backend/sdl/SdlThing.h": "#include <SDL.h>\n",
    "engine/backend/sdl/SdlQuiet.h": '#include "engine/core/Thing.h"\n',
    "src/platform/Edge.h": '#include "engine/core/Thing.h"\n',
    "src/platform/Edge.cpp": '#include "Edge.h"\n#include "engine/core/Director.h"\n',
    "src/util/Util.cpp": '#include "platform/Edge.h"\n',
    "src/quiz/Quiz.cpp": '#include "util/Util.h"\n// SDL_Init is only named here\n',
    "src/draw/Draw.h": '#include "quiz/Quiz.h"\n',
    "src/app/App.h": '#include "draw/Draw.h"\n#include "engine/backend/sdl/SdlQuiet.h"\n',
    "src/layers/Layer.h": '#include "app/App.h"\n',
    "src/play/Game.cpp": '#include "layers/Layer.h"\n#include "../draw/Draw.h"\n',
    "src/scenes/Title.cpp": '#include "play/Game.h"\n#include <app/App.h>\n',
    "host/Host.cpp": '#include "scenes/Title.h"\nconst char* s = "SDL_AUDIODRIVER";\n',
    "src/launch/Launch.cpp": '#include "host/Host.h"\n#include "launch/drivers/Driver.h"\n',
    "src/launch/drivers/Driver.cpp": '#include "scenes/Title.h"\n',
    "src/launch/main.cpp": '#include "launch/Launch.h"\nconst char* name = "tovrel";\n',
    "tests/app/AppTest.cpp": '#include "launch/drivers/Driver.h"\n#include "host/Host.h"\n',
    "bench/bench_frame.cpp": "#include <SDL.h>\nvoid f() { SDL_Quit(); }\n",
}

# (what, file planted, its text, a words the report must contain)
PLANTED = [
    ("an include up the order", "src/quiz/Rules.cpp", '#include "platform/Edge.h"\n'
     '#include "draw/Draw.h"\n', "quiz/ includes draw/Draw.h, up the order"),
    ("an include up the order by a relative path", "src/util/More.cpp",
     '#include "../app/App.h"\n', "util/ includes ../app/App.h, up the order"),
    ("a launch file included from below", "src/scenes/Back.cpp",
     '#include "launch/drivers/Driver.h"\n', "nothing includes the launch"),
    ("the host including the launch", "host/Menu.cpp", '#include "launch/Launch.h"\n',
     "nothing includes the launch"),
    ("the engine including the game", "engine/scene/N.cpp", '#include "app/App.h"\n',
     "the engine knows nothing of the game"),
    ("the engine including the game in angle brackets", "engine/io/F.cpp",
     "#include <quiz/Quiz.h>\n", "engine/ includes quiz/Quiz.h"),
    ("the engine including a host", "engine/app/R.cpp", '#include "host/Host.h"\n',
     "engine/ includes host/Host.h"),
    ("a folder of src/ without a rank", "src/extra/X.cpp", '#include "app/App.h"\n',
     "src/extra/ has no rank"),
    ("an SDL header in the game", "src/draw/Paint.cpp", "#include <SDL.h>\n", "SDL header"),
    ("an SDL call in the engine core", "engine/core/Loop.cpp", "void f() { SDL_Delay(1); }\n",
     "uses SDL_Delay"),
    ("a mixer call in a test", "tests/engine/T.cpp", "int n = Mix_Playing(-1);\n", "Mix_Playing"),
    ("an SDL header in a fuzz program", "fuzz/fuzz_x.cpp", "#include <SDL2/SDL_image.h>\n",
     "SDL header"),
    ("a back-end header that pulls SDL in", "host/H.cpp",
     '#include "engine/backend/sdl/SdlThing.h"\n', "pulls SDL in"),
    ("the game's name in an engine message", "engine/render/Cache.cpp",
     'const char* kWho = "tovrel: broken picture";\n', "the engine names the game"),
    ("the game's name in an engine comment", "engine/core/Other.h",
     "// sized for 보르밀 토브렐\n", "the engine names the game"),
    ("the game's name in the engine's build", "engine/CMakeLists.txt",
     "target_compile_definitions(engine PRIVATE TOVREL_ENGINE=1)\n", "the engine names the game"),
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
                failures.append(f"{what} ({rel}) is not reported as \"{expected}\"; "
                                f"got: {problems}")
        # The backstop: with the order check set aside, a cycle is still found and named.
        tree = os.path.join(scratch, "cycle")
        write_tree(tree, dict(CLEAN_TREE, **{"src/util/Back.cpp": '#include "scenes/Title.h"\n'}))
        sources = [rel for rel in source_files(tree) if rel.endswith(SOURCE_SUFFIXES)]
        problems = []
        check_cycles(tree, sources, problems)
        if not any("include cycle" in p and "src/util/Back.cpp" in p for p in problems):
            failures.append(f"the cycle search misses util -> scenes -> ... -> util; got: {problems}")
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
        print(f"\nThe order is {order_text()} (CONVENTIONS.md): include only down it. There is "
              "no list of exceptions; move the shared thing down instead.")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
