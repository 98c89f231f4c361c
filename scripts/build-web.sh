#!/usr/bin/env bash
# Builds the browser version into build/web: index.html, lustra.js, lustra.wasm, lustra.data and the manifest.
# Installs what is missing from Debian's packages, makes the pictures and sounds with the native build's
# generators, packs them smaller for the page, then compiles the game with Emscripten.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
OUT=$ROOT/build/web
PACK=$OUT/package

missing=()
for tool in emcc:emscripten pngquant:pngquant lame:lame ninja:ninja-build; do
  command -v "${tool%%:*}" >/dev/null || missing+=("${tool##*:}")
done
if ((${#missing[@]})); then
  SUDO=$([ "$(id -u)" = 0 ] || echo sudo)
  $SUDO apt-get install -y "${missing[@]}"
fi
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# The generators run natively; the release build has them.
[ -f build/release/build.ninja ] || cmake --preset release
cmake --build build/release -j5 --target lustra_assets lustra_art lustra_sound
ASSETS=$ROOT/build/release/assets

# The page's package: the tables and languages as they are; pictures in fewer colours; the music as MP3. The
# shared pictures stay out: the browser has no share sheet to give them to.
mkdir -p "$PACK/pictures/flags" "$PACK/sounds"
cp -r "$ASSETS/tables" "$ASSETS/lang" "$ASSETS/deployment.ini" "$PACK/"
pack_picture() {  # source, packed: redone only when the source is newer
  [ "$2" -nt "$1" ] && return
  pngquant --quality 75-98 --speed 3 --force --output "$2" "$1" 2>/dev/null || cp "$1" "$2"
}
for picture in "$ASSETS"/pictures/*.png "$ASSETS"/pictures/flags/*.png; do
  name=${picture#"$ASSETS"/pictures/}
  [[ $name == share_* ]] && continue
  pack_picture "$picture" "$PACK/pictures/$name" &
  (($(jobs -r | wc -l) >= 5)) && wait -n
done
wait
for sound in "$ASSETS"/sounds/*.wav; do
  name=$(basename "$sound" .wav)
  if [[ $name == bgm_* ]]; then
    [ "$PACK/sounds/$name.mp3" -nt "$sound" ] || lame --quiet -V 6 "$sound" "$PACK/sounds/$name.mp3"
  else
    cp "$sound" "$PACK/sounds/"
  fi
done

[ -f "$OUT/build.ninja" ] || emcmake cmake -S web -B "$OUT" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DLUSTRA_WEB_ASSETS="$PACK"
# The packer runs at link time: a changed package means a new link.
[ -z "$(find "$PACK" -newer "$OUT/lustra.data" -print -quit 2>/dev/null || echo new)" ] || rm -f "$OUT/lustra.js"
cmake --build "$OUT" -j5
cp "$PACK/pictures/logo_gem.png" "$OUT/icon.png"
echo "build/web is ready: serve it with  python3 -m http.server -d build/web 8080"
