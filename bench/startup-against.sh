#!/usr/bin/env bash
# The window's start-up against another build of the game, both beside the floor in one run: exec to the first
# frame and to the first usable frame (wall medians of interleaved runs) and the instructions of a `--frames 1` run
# (callgrind, whole process), fresh store and full board. Each build's floor (floor_startup) replays that build's own
# run up to its first frame: the same pictures decoded, fonts and texts drawn, textures made and drawing calls; the
# old floor (floor_pictures: the same pictures, each drawn once at its own size, and one line) stands beside it.
# Usage: bench/startup-against.sh OTHER_BUILD_DIR [runs]
# (OTHER_BUILD_DIR holds a `lustra` and its `assets`, e.g. a release build of main.)
set -euo pipefail
cd "$(dirname "$0")/.."
other=$(cd "$1" && pwd)
runs=${2:-15}
cmake --preset release -DLUSTRA_BENCH=ON >/dev/null
cmake --build --preset release >/dev/null
bin=$PWD/build/release
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
record=$bin/bench/floor/libfloor_record.so
floor=$bin/bench/floor/floor_startup
old_floor=$bin/bench/floor/floor_pictures
font=$(fc-match -f '%{file}' "Noto Sans")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

: >"$work/empty.txt"
"$bin/lustra" --headless --data-dir "$work/full" --script "$work/empty.txt" 2>/dev/null
board=$(seq 1 20 | paste -sd, -)
sqlite3 "$work/full/lustra.db" "INSERT INTO prefs(key,value) VALUES('pillows',20) ON CONFLICT(key) DO UPDATE SET value=20;
  INSERT INTO prefs(key,value) VALUES('jewelString','$board') ON CONFLICT(key) DO UPDATE SET value='$board';"
store_of() { if [ "$1" = full ]; then echo "$work/full"; fi; }
fresh_copy() {
  rm -rf "$work/run"
  if [ -n "$1" ]; then cp -r "$1" "$work/run"; else mkdir "$work/run"; fi
}
# Microseconds from exec to the first frame and to the first usable frame ("first usable").
stamps() {
  local store=$1; shift
  fresh_copy "$store"
  local t0 out first usable
  t0=$(date +%s%N)
  out=$(LUSTRA_FIRST_FRAME_STAMP=1 "$@" 2>/dev/null)
  first=$(sed -n 's/^first frame presented at \([0-9]*\) ns$/\1/p' <<<"$out")
  usable=$(sed -n 's/^usable frame presented at \([0-9]*\) ns$/\1/p' <<<"$out")
  echo "$(((first - t0) / 1000)) $(((${usable:-$first} - t0) / 1000))"
}
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null | sed -n 's/.*Collected : //p'
}
builds=(other this)
dir_of() { if [ "$1" = other ]; then echo "$other"; else echo "$bin"; fi; }
for build in "${builds[@]}"; do
  for board in fresh full; do
    fresh_copy "$(store_of $board)"
    LD_PRELOAD="$record" LUSTRA_RECORD_SDL="$work/record.$build.$board" LUSTRA_RECORD_SOURCES=1 \
      LUSTRA_RECORD_PICTURES="$work/decoded.txt" "$(dir_of $build)/lustra" --frames 1 --data-dir "$work/run" >/dev/null 2>&1
    xargs -d '\n' ls -S <"$work/decoded.txt" >"$work/pictures.$build.$board"
  done
done
for _ in $(seq "$runs"); do
  for build in "${builds[@]}"; do
    for board in fresh full; do
      mapfile -t pictures <"$work/pictures.$build.$board"
      stamps "" "$floor" "$work/record.$build.$board" >>"$work/floor.$build.$board"
      stamps "" "$old_floor" "$font" "${pictures[@]}" >>"$work/old.$build.$board"
      stamps "$(store_of $board)" "$(dir_of $build)/lustra" --frames 40 --data-dir "$work/run" \
        >>"$work/game.$build.$board"
    done
  done
done
median() { sort -n | sed -n "$(((runs + 1) / 2))p" | awk '{printf "%.1f", $1 / 1000}'; }
for build in "${builds[@]}"; do
  for board in fresh full; do
    mapfile -t pictures <"$work/pictures.$build.$board"
    first=$(cut -d' ' -f1 "$work/game.$build.$board" | median)
    usable=$(cut -d' ' -f2 "$work/game.$build.$board" | median)
    floor_ms=$(cut -d' ' -f1 "$work/floor.$build.$board" | median)
    old_ms=$(cut -d' ' -f1 "$work/old.$build.$board" | median)
    line="no valgrind"
    if command -v valgrind >/dev/null; then
      fresh_copy "$(store_of $board)"
      game_ir=$(instructions "$(dir_of $build)/lustra" --frames 1 --data-dir "$work/run")
      floor_ir=$(instructions "$floor" "$work/record.$build.$board")
      old_ir=$(instructions "$old_floor" "$font" "${pictures[@]}")
      line=$(awk -v g="$game_ir" -v f="$floor_ir" -v o="$old_ir" \
        'BEGIN {printf "%.1f M against %.1f M: %.2f (old floor %.1f M: %.2f)", g / 1e6, f / 1e6, g / f, o / 1e6, g / o}')
    fi
    printf '%-5s %-5s (%2d pictures)  first %6.1f ms  usable %6.1f ms  floor %6.1f ms  usable/floor %.2f  old floor %6.1f ms  instructions %s\n' \
      "$build" "$board" "${#pictures[@]}" "$first" "$usable" "$floor_ms" \
      "$(awk -v a="$usable" -v b="$floor_ms" 'BEGIN {print a / b}')" "$old_ms" "$line"
  done
done
