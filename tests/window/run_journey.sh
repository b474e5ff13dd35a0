#!/usr/bin/env bash
# The window journey on the game as installed: installs the build into a fresh prefix, then plays
# it in a real window (journey.py). Exit 77 (a skipped test) where Xvfb, xdotool or an X11 screen
# grab for Python is missing; scripts/packages.txt lists them, so the test run installs them.
# Usage: run_journey.sh BUILD_DIR [journey.py options]
set -euo pipefail
build=${1:?usage: run_journey.sh BUILD_DIR [journey options]}
shift
here=$(cd "$(dirname "$0")" && pwd)
python=""
for candidate in python3 /usr/bin/python3; do
  if "$candidate" -c 'from PIL import features; assert features.check("xcb")' 2>/dev/null; then
    python=$candidate
    break
  fi
done
if [ -z "$python" ]; then
  echo "journey: skipped, no Python with Pillow's X11 screen grab"
  exit 77
fi
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix/usr" >/dev/null
"$python" "$here/journey.py" --install-prefix "$prefix/usr" "$@"
