#!/usr/bin/env bash
# Builds the browser version. The page alone lands in build/web (index.html, sw.js, lustra.js, lustra.wasm, the two
# data packages, the share pictures under assets/, the manifest with its icons and screenshots): serve that folder
# and nothing else. Its build tree is build/web-build.
# Installs what is missing, makes the pictures and sounds with a native build's generators (build/release, or the
# native build named by LUSTRA_NATIVE, e.g. build/test when it is built already), packs them smaller for the page,
# then compiles the game with Emscripten. JOBS sets the parallel jobs. With --configure only the build tree is laid
# out (its compile database is what scripts/lint.sh reads for the browser's sources).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
PAGE=$ROOT/build/web
WORK=$ROOT/build/web-build
PACK=$WORK/package
NATIVE=${LUSTRA_NATIVE:-build/release}
JOBS=${JOBS:-$(($(nproc) < 6 ? $(nproc) : 6))}

scripts/install-deps.sh
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# Compiled for size (-Os, and wasm-opt at -Os when linked): the WebAssembly is 14 % smaller than at -O3 and the
# game's own work a frame grows by about a tenth of a millisecond, where the browser's drawing takes the frame
# (bench/README.md, "Browser"). A tree configured otherwise is configured again.
BUILD_TYPE=MinSizeRel
configure() {
  [ -f "$WORK/build.ninja" ] && grep -qs "^CMAKE_BUILD_TYPE:STRING=$BUILD_TYPE\$" "$WORK/CMakeCache.txt" && return
  emcmake cmake -S web -B "$WORK" -G Ninja -DCMAKE_BUILD_TYPE=$BUILD_TYPE -DLUSTRA_PAGE="$PAGE"
}
if [ "${1:-}" = --configure ]; then
  configure
  exit
fi
# An older build kept its tree inside the page's folder: it goes, so the folder holds the page alone; so does a
# configuration from before the page fetched its own data.
[ -f "$PAGE/CMakeCache.txt" ] && rm -rf "$PAGE"
grep -qs LUSTRA_WEB_ASSETS "$WORK/CMakeCache.txt" && rm -rf "$WORK" "$PAGE"

# The generators run natively.
if [ ! -f "$NATIVE/build.ninja" ]; then
  [ "$NATIVE" = build/release ] || { echo "build-web: $NATIVE is not configured" >&2; exit 1; }
  cmake --preset release
fi
cmake --build "$NATIVE" -j"$JOBS" --target lustra_assets lustra_art lustra_sound lustra
ASSETS=$ROOT/$NATIVE/assets

# The page's package: the tables and languages as they are; pictures in fewer colours (the two backdrops, under
# the whole interface, in fewer still); the music as MP3. The icons are the page's own files.
mkdir -p "$PACK/pictures/flags" "$PACK/sounds"
cp -r "$ASSETS/tables" "$ASSETS/lang" "$ASSETS/deployment.ini" "$PACK/"
pack_picture() {  # source, packed[, quality]: redone only when the source is newer
  [ "$2" -nt "$1" ] && return
  pngquant --quality "${3:-75-98}" --speed 3 --force --output "$2" "$1" 2>/dev/null || cp "$1" "$2"
}
for picture in "$ASSETS"/pictures/*.png "$ASSETS"/pictures/flags/*.png; do
  name=${picture#"$ASSETS"/pictures/}
  [[ $name == icon_192.png || $name == icon_maskable.png ]] && continue
  quality=75-98
  [[ $name == bg_* ]] && quality=40-70
  pack_picture "$picture" "$PACK/pictures/$name" "$quality" &
  (($(jobs -r | wc -l) >= JOBS)) && wait -n
done
wait
# The music and the longer effects as MP3 (the game plays an .mp3 beside a name before its .wav); the shortest
# effects stay as they are.
for sound in "$ASSETS"/sounds/*.wav; do
  name=$(basename "$sound" .wav)
  if [[ $name == bgm_* ]]; then
    [ "$PACK/sounds/$name.mp3" -nt "$sound" ] || lame --quiet -V 6 "$sound" "$PACK/sounds/$name.mp3"
  elif [ "$(stat -c %s "$sound")" -gt 16384 ]; then
    rm -f "$PACK/sounds/$name.wav"
    [ "$PACK/sounds/$name.mp3" -nt "$sound" ] || lame --quiet -V 4 "$sound" "$PACK/sounds/$name.mp3"
  else
    cp "$sound" "$PACK/sounds/"
  fi
done

configure
cmake --build "$WORK" -j"$JOBS"
rm -f "$PAGE/lustra.data" "$PAGE/icon.png"  # what an older build left
pack_picture "$ASSETS/pictures/icon_192.png" "$PAGE/icon-192.png"
pack_picture "$ASSETS/pictures/logo_gem.png" "$PAGE/icon-512.png"
pack_picture "$ASSETS/pictures/icon_maskable.png" "$PAGE/icon-maskable.png"
# The install sheet's screenshots are the game's own, drawn by the native build (web/screenshots.txt plays to them):
# one upright as on a phone, one wide as on a desktop.
for shot in narrow:1080x1920 wide:1920x1080; do
  file=$PAGE/screenshot-${shot%%:*}.png
  [ "$file" -nt "$NATIVE/lustra" ] && [ "$file" -nt web/screenshots.txt ] && continue
  rm -rf "$WORK/shots" && mkdir -p "$WORK/shots"
  (cat web/screenshots.txt; echo "screenshot $WORK/shots/shot.png") |
    SDL_VIDEODRIVER=offscreen "$NATIVE/lustra" --headless --data-dir "$WORK/shots" --clock 1798243200 --script - \
      --screen "${shot#*:}" >/dev/null
  pack_picture "$WORK/shots/shot.png" "$file"
done
python3 scripts/web-page.py "$PACK" "$PAGE"
echo "build/web is ready: serve it with  python3 -m http.server -d build/web 8080"
