#!/usr/bin/env bash
# Kills the real game at random moments and checks the save after every kill. Each cycle
# starts the game headless (every other cycle two copies on the same data directory), sends
# SIGKILL at a random moment of its start-up, and then requires the save file, once it exists,
# to be a whole record (2816 bytes) that is plausible, whose launch count never goes back (a
# reset would be a lost save), and no pile of leftover temporary files.
#   usage: scripts/killloop.sh [CYCLES]   (default 1000; BUILD_DIR picks the build,
#          TOVREL_GAME another executable of it)
set -euo pipefail
cycles=${1:-1000}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
game=${TOVREL_GAME:-$build/src/tovrel}
key=$(sed -n 's/^TOVREL_SAVE_KEY:STRING=//p' "$build/CMakeCache.txt")
[ -x "$game" ] && [ -n "$key" ] || { echo "killloop: build the game first ($build)" >&2; exit 2; }
data=$(mktemp -d "${TMPDIR:-/tmp}/tovrel-killloop-XXXXXX")
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT

# Prints the launch count of the save, or fails saying what is wrong with it.
check_save() {
    python3 - "$data" "$key" "$1" <<'PY'
import os, struct, sys
data, key, last = sys.argv[1], bytes(int(b, 0) for b in sys.argv[2].split(',')), int(sys.argv[3])
path = os.path.join(data, "uTovrel.100")
if not os.path.exists(path):
    if last > 0: sys.exit("the save file is gone")
    print(0); sys.exit(0)
raw = open(path, "rb").read()
if len(raw) != 2816: sys.exit("the save file is %d bytes" % len(raw))
rec = bytes(b ^ key[i % 4] for i, b in enumerate(raw))
level, coins, _, _, launches, plays = struct.unpack_from("<6i", rec, 256)
owned = struct.unpack_from("<34i", rec, 660)
if level < 1 or coins < 0 or plays < 0 or launches < 1 or owned[0] != 1 or owned[1] != 1:
    sys.exit("implausible record: level %d coins %d plays %d launches %d" % (level, coins, plays, launches))
if launches < last: sys.exit("launch count went back from %d to %d" % (last, launches))
temps = [n for n in os.listdir(data) if n.endswith(".tmp")]
if len(temps) > 4: sys.exit("%d temporary files left" % len(temps))
aside = [n for n in os.listdir(data) if ".damaged" in n or ".unreadable" in n]
if aside: sys.exit("a good save was set aside: %s" % aside)
print(launches)
PY
}

launches=0
for ((cycle = 1; cycle <= cycles; cycle++)); do
    pids=()
    copies=$((cycle % 2 + 1))
    for ((c = 0; c < copies; c++)); do
        SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
            "$game" --headless --data-dir "$data" --seconds 30 >/dev/null 2>&1 &
        pids+=($!)
    done
    sleep "0.$(printf "%03d" $((RANDOM % 200)))"
    kill -KILL "${pids[@]}" 2>/dev/null || true
    wait "${pids[@]}" 2>/dev/null || true
    if ! launches=$(check_save "$launches"); then
        echo "killloop: cycle $cycle: the save was lost or damaged" >&2
        exit 1
    fi
done
echo "killloop: $cycles cycles, launch count $launches, every save whole and plausible"
