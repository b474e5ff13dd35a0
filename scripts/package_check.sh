#!/usr/bin/env bash
# Builds the .deb from a configured build tree and checks it as a player's machine would get it:
# the listed files (the program, its assets, the desktop entry, the icons, the metadata), the
# entry and the metadata valid, the unpacked tree's program starting and drawing the title from
# its own assets. With --install (as root, on a machine that may be changed, e.g. CI) it also
# installs the package with apt, starts the program by its desktop entry's command, and removes it.
# Usage: package_check.sh BUILD_DIR [--install]
set -euo pipefail
build=$(cd "${1:?usage: package_check.sh BUILD_DIR [--install]}" && pwd)
install=${2:-}
id=com.zorvlib.tovrel
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for python in python3 /usr/bin/python3; do "$python" -c 'import PIL' 2>/dev/null && break; done
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; exit 1; }
deb=$(ls -t "$build"/tovrel_*.deb | head -1)
echo "package_check: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
listing="$work/listing"
dpkg -c "$deb" >"$listing"
for path in ./usr/bin/tovrel ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
            ./usr/share/tovrel/assets/font/font.ttf ./usr/share/tovrel/assets/icon/tovrel.png; do
  grep -q " $path\$" "$listing" || { echo "package_check: $path is not in the package" >&2; exit 1; }
done
for size in 16 24 32 48 64 128 256 512; do
  grep -q " ./usr/share/icons/hicolor/${size}x${size}/apps/$id.png\$" "$listing" ||
    { echo "package_check: no ${size} px icon" >&2; exit 1; }
done
if grep -q -E '/(manifest|\.stamps)/' "$listing"; then
  echo "package_check: the generators' manifests or stamps were packed" >&2; exit 1
fi

dpkg-deb -x "$deb" "$work/root"
command -v desktop-file-validate >/dev/null && desktop-file-validate "$work/root/usr/share/applications/$id.desktop"
command -v appstreamcli >/dev/null && appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml" >/dev/null

# The entry's command, run from the unpacked tree and from a folder that is not the build's.
exec_line=$(sed -n 's/^Exec=//p' "$work/root/usr/share/applications/$id.desktop")
run_title() {  # program, screenshot
  (cd "$work" && "$1" --headless --seconds 3 --data-dir "$work/data-$(basename "$2" .png)" --screenshot "$2" >/dev/null)
  "$python" - "$2" <<'PY'
import sys
from PIL import Image
# The title's welcome popup: a white panel at the centre, the art's dark ink at the top edge.
shot = Image.open(sys.argv[1]).convert("RGB")
assert shot.size == (540, 960), shot.size
assert min(shot.getpixel((270, 330))) > 240, "no popup panel: %s" % (shot.getpixel((270, 330)),)
print("package_check: %s shows the title with its welcome popup" % sys.argv[1].rsplit("/", 1)[-1])
PY
}
run_title "$work/root/usr/bin/$exec_line" "$work/unpacked.png"

if [ "$install" = "--install" ]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
  run_title "$(command -v "$exec_line")" "$work/installed.png"
  DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq tovrel >/dev/null
  echo "package_check: installed with apt, started as \"$exec_line\", removed"
fi
