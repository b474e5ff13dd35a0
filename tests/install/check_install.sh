#!/usr/bin/env bash
# The game installed to a fresh prefix: `cmake --install` gives bin/tovrel, which starts from any
# folder and draws the title from the assets installed beside it (not from the source tree), with
# the desktop entry, the icons at every size and the metadata where desktops look for them.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: check_install.sh BUILD_DIR}
id=com.zorvlib.tovrel
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix/usr" >/dev/null
for f in bin/tovrel share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/tovrel/assets/font/font.ttf share/tovrel/assets/icon/tovrel.png; do
  [ -f "$prefix/usr/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
for size in 16 24 32 48 64 128 256 512; do
  [ -f "$prefix/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || { echo "no ${size} px icon" >&2; exit 1; }
done
[ ! -e "$prefix/usr/share/tovrel/assets/manifest" ] || { echo "the generators' manifests were installed" >&2; exit 1; }
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$prefix/usr/share/applications/$id.desktop"; fi
if command -v appstreamcli >/dev/null; then appstreamcli validate --no-net "$prefix/usr/share/metainfo/$id.metainfo.xml" >/dev/null; fi

# Moved after installing, as a packager's staging folder is: the program must still find its
# assets beside itself. The installed popup body is painted red, so the title's welcome popup
# shows red at the centre only when the program drew from the installed assets.
mv "$prefix/usr" "$prefix/moved"
assets="$prefix/moved/share/tovrel/assets"
for python in python3 /usr/bin/python3; do "$python" -c 'import PIL' 2>/dev/null && break; done
"$python" - "$assets/pzImage/menu/m_pop_back.png" <<'PY'
import sys
from PIL import Image
body = Image.open(sys.argv[1])
Image.new("RGBA", body.size, (255, 0, 0, 255)).save(sys.argv[1])
PY
exec_line=$(sed -n 's/^Exec=//p' "$prefix/moved/share/applications/$id.desktop")
(cd "$prefix" && "$prefix/moved/bin/$exec_line" --headless --seconds 3 --data-dir "$prefix/data" \
   --screenshot "$prefix/title.png" >/dev/null)
"$python" - "$prefix/title.png" <<'PY'
import sys
from PIL import Image
shot = Image.open(sys.argv[1]).convert("RGB")
r, g, b = shot.getpixel((80, 420))
assert (r, g, b) == (255, 0, 0), "the popup came from other assets than the installed ones: %s" % ((r, g, b),)
PY
echo "installed to a prefix, moved, started as \"$exec_line\": the title drew from its own assets"
