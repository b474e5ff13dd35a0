#!/usr/bin/env bash
# The game in a browser. Installs what is missing (Debian's emscripten and chromium, and a
# deb-src line so the web libraries can be built from Debian's sources), builds those libraries
# once per machine into ~/.cache/tovrel-web (web/libs.sh), builds the game into build-web/page
# and serves it on 127.0.0.1 with the address printed.
#   bash scripts/web.sh            build and serve (PORT=8080 by default)
#   bash scripts/web.sh --build    only build
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${WEB_BUILD_DIR:-$root/build-web}
export TOVREL_WEB_CACHE=${TOVREL_WEB_CACHE:-$HOME/.cache/tovrel-web}
# emcc's own JS tools need Debian's node modules, wherever node itself comes from.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

install_missing() {
  local missing=()
  for pkg in emscripten chromium dpkg-dev nodejs; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$pkg")
  done
  # The web libraries are built from the source packages of the installed suite.
  local suite
  suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  local src_list=/etc/apt/sources.list.d/tovrel-web-src.sources
  local update=""
  if ! grep -rqs "^Types:.*deb-src\|^deb-src" /etc/apt/sources.list /etc/apt/sources.list.d/; then
    echo "Adding a deb-src line for $suite ($src_list)"
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
      "$suite" | $sudo tee "$src_list" >/dev/null
    update=1
  fi
  if [ ${#missing[@]} -gt 0 ] || [ -n "$update" ]; then
    $sudo apt-get update -qq
  fi
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
      "${missing[@]}"
  fi
}

build_page() {
  bash "$root/web/libs.sh"
  # A release build tuned for size and speed alike; the quiz compiler runs under plain node.
  emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_CROSSCOMPILING_EMULATOR=node -DTOVREL_WEB_PREFIX="$TOVREL_WEB_CACHE/prefix" >/dev/null
  cmake --build "$build" -j "$(nproc)" --target web_page
  echo "web build: $build/page"
}

install_missing
build_page
if [ "${1:-}" = "--build" ]; then
  exit 0
fi
exec node "$root/web/serve.mjs" --dir "$build/page" --port "${PORT:-8080}"
