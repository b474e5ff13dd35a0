#!/usr/bin/env bash
# Installs what is missing, builds and starts the game. Without a display it plays headless for a
# while and writes a screenshot instead of failing. Extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
bash "$root/scripts/build.sh" --target tovrel
game="$build/src/tovrel"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$game" "$@"
fi
shot="$build/screenshots/headless.png"
mkdir -p "$(dirname "$shot")"
echo "No display found: playing headless (20 seconds unless --seconds says otherwise); the last frame goes to $shot"
exec "$game" --headless --seconds 20 --screenshot "$shot" "$@"
