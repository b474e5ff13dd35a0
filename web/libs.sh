#!/usr/bin/env bash
# Builds the libraries the web build links (FreeType, SDL2, SDL2_image, SDL2_ttf, SDL2_mixer)
# from Debian's source packages with Debian's emscripten, once per machine, into a cache:
# $TOVREL_WEB_CACHE (default ~/.cache/tovrel-web)/prefix. emscripten's own ports download their
# sources, which a machine without open network cannot, so they are never used.
# Needs a deb-src line for the installed suite (scripts/web.sh adds one) and dpkg-dev.
set -euo pipefail
cache=${TOVREL_WEB_CACHE:-$HOME/.cache/tovrel-web}
prefix=$cache/prefix
src=$cache/src
jobs=${JOBS:-$(nproc)}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# The stamp names the source versions and these build settings: a new version or a changed
# recipe rebuilds, anything else reuses the cache.
recipe_hash=$(sha1sum "$0" | cut -c1-12)
versions=$(dpkg-query -W -f='${Version} ' emscripten 2>/dev/null || true)
for p in libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype; do
  versions+="$(apt-cache showsrc "$p" 2>/dev/null | awk '/^Version:/ {print $2; exit}') "
done
stamp_text="$versions$recipe_hash"
if [ -f "$prefix/.stamp" ] && [ "$(cat "$prefix/.stamp")" = "$stamp_text" ]; then
  echo "web libraries: cached in $prefix"
  exit 0
fi

echo "web libraries: building into $prefix (once per machine)"
rm -rf "$prefix" "$src"
mkdir -p "$prefix" "$src"
cd "$src"
apt-get source -qq libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype >/dev/null 2>&1 ||
  { echo "web libraries: apt-get source failed (is there a deb-src line?)" >&2; exit 1; }

source_dir() { find "$src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1; }

# One CMake build of a library: static, release, no samples, installed into the prefix.
build() {
  local dir=$1
  shift
  emcmake cmake -S "$dir" -B "$dir/build-web" -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS="-O2" "$@" >/dev/null
  cmake --build "$dir/build-web" -j "$jobs" >/dev/null
  cmake --install "$dir/build-web" >/dev/null
}

# FreeType with no optional helpers: the game's font is a plain TrueType file.
build "$(source_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
# PNG and JPEG through the bundled stb_image (saving PNG through the bundled miniz): no libpng,
# zlib or libjpeg to build.
build "$(source_dir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF \
  -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF
build "$(source_dir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF
# MP3 through the bundled dr_mp3 (every sound of the game is MP3); Ogg through stb_vorbis.
build "$(source_dir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF
# emcc reads -lSDL2_mixer as a request for its download-only port: the game links this copy by
# another name.
cp "$prefix/lib/libSDL2_mixer.a" "$prefix/lib/libtovrel_sdl2_mixer.a"
echo "$stamp_text" > "$prefix/.stamp"
echo "web libraries: done"
