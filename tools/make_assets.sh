#!/bin/bash
# Regenerates every committed asset: runs each tools/<name>/generate in turn (menus, font,
# sounds and the other art folders), which write under assets/ with their manifests and stamps.
# Usage: bash tools/make_assets.sh [name ...]   (no names: every generator)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -gt 0 ]; then
  generators=()
  for name in "$@"; do generators+=("tools/$name/generate"); done
else
  generators=(tools/*/generate)
fi

for gen in "${generators[@]}"; do
  if [ ! -x "$gen" ]; then
    echo "make_assets: $gen is missing or not executable" >&2
    exit 1
  fi
  echo "== $gen"
  "$gen"
done
echo "make_assets: done; assets/ holds $(du -sh assets | cut -f1)"
