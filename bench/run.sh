#!/usr/bin/env bash
# Builds the play configuration and prints every benchmark figure: in-process benchmarks, then whole-process
# start-up times and peak memory. Usage: bench/run.sh [runs-per-start-up-figure]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
cmake --preset release -DLUSTRA_BENCH=ON >/dev/null
cmake --build --preset release >/dev/null
bin=build/release
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

pictures=$bin/assets/pictures
font=$(fc-match -f '%{file}' "Noto Sans")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== in-process benchmarks"
"$bin/bench/lustra_bench" --benchmark_out="$work/bench.json" --benchmark_out_format=json 2>/dev/null

# A figure beside its floor: the same work done by a plain SDL2 program in this run, and how many floors it takes.
against() {
  awk -v what="$1" -v game="$2" -v floor="$3" -v unit="$4" \
    'BEGIN {printf "%-44s game %8.1f %s   floor %8.1f %s   ratio %.2f\n", what, game, unit, floor, unit, game / floor}'
}
# A field of a benchmark's result; its real time is in microseconds.
bench_value() {
  python3 -c 'import json,sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b["name"] == sys.argv[2]: print(b[sys.argv[3]])' "$work/bench.json" "$1" "$2"
}
bench_ms() { bench_value "$1" real_time | awk '{print $1 / 1000}'; }
# The median of several runs of the frame floor at a screen width (and "window" for the floor with a window open).
floor_frame_ms() {
  for _ in 1 2 3 4 5; do "$bin/bench/floor/floor_frame" "$pictures" "$font" "$1" 200 ${2:-}; done | sort -n | sed -n 3p
}
echo "== drawing against the floor (a plain SDL2 frame of the game's shape, textures at their drawn size)"
echo "   the game's frame has windows open; the second floor adds one: a blended shade over the screen and a panel"
for width in 540 1080; do
  game_ms=$(bench_ms "FrameWithDrawing/20/$width")
  against "frame, 20 slots, ${width}x$((width * 16 / 9))" "$game_ms" "$(floor_frame_ms "$width")" ms
  against "  the same, floor with a window open" "$game_ms" "$(floor_frame_ms "$width" window)" ms
done
echo "== synced saves against the floor (one row in its own synced commit, plain SQLite in the same journal mode)"
read -r floor_median floor_p99 < <("$bin/bench/floor/floor_save" "$work/floor.db")
for save in FullSave SingleKeyWrite PurchaseAction; do
  against "$save, median" "$(bench_value "$save/iterations:1" median_us)" "$floor_median" us
  against "$save, 99th percentile" "$(bench_value "$save/iterations:1" p99_us)" "$floor_p99" us
done
: >"$work/empty.txt"

# A store holding a full board of 20 slots, written the way any SQLite tool can.
"$bin/lustra" --headless --data-dir "$work/full" --script "$work/empty.txt" 2>/dev/null
board=$(seq 1 20 | paste -sd, -)
sqlite3 "$work/full/lustra.db" "INSERT INTO prefs(key,value) VALUES('pillows',20) ON CONFLICT(key) DO UPDATE SET value=20;
  INSERT INTO prefs(key,value) VALUES('jewelString','$board') ON CONFLICT(key) DO UPDATE SET value='$board';"

# Median wall milliseconds of `runs` runs of a command; a fresh copy of the store before each run.
median_ms() {
  local store=$1; shift
  local times=()
  for _ in $(seq "$runs"); do
    rm -rf "$work/run"; if [ -n "$store" ]; then cp -r "$store" "$work/run"; else mkdir "$work/run"; fi
    local t0 t1
    t0=$(date +%s%N)
    "$@" --data-dir "$work/run" >/dev/null 2>&1
    t1=$(date +%s%N)
    times+=($(( (t1 - t0) / 1000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f ms\n", a[int((NR+1)/2)]/1000}'
}

# Milliseconds from exec to the first presented frame and from exec to exit of a program that prints "first frame
# presented at N ns"; a fresh copy of the store (if one is given) before the run.
first_and_exit_us() {
  local store=$1; shift
  rm -rf "$work/run"; if [ -n "$store" ]; then cp -r "$store" "$work/run"; else mkdir "$work/run"; fi
  local t0 t1 stamp
  t0=$(date +%s%N)
  stamp=$(LUSTRA_FIRST_FRAME_STAMP=1 "$@" 2>/dev/null | sed -n 's/^first frame presented at \([0-9]*\) ns$/\1/p')
  t1=$(date +%s%N)
  echo "$(( (stamp - t0) / 1000 )) $(( (t1 - t0) / 1000 ))"
}
median_of() { sort -n | sed -n "$(( (runs + 1) / 2 ))p" | awk '{print $1 / 1000}'; }

echo "== start-up, median of $runs runs"
echo "headless, end of start-up, fresh store:     $(median_ms "" "$bin/lustra" --headless --script "$work/empty.txt")"
echo "headless, end of start-up, full board:      $(median_ms "$work/full" "$bin/lustra" --headless --script "$work/empty.txt")"
# The floor and the game take turns, so a change in the machine's load falls on both.
: >"$work/floor.txt"; : >"$work/fresh.txt"; : >"$work/full.txt"
for _ in $(seq "$runs"); do
  first_and_exit_us "" "$bin/bench/floor/floor_startup" "$pictures/bg_main.png" "$font" >>"$work/floor.txt"
  first_and_exit_us "" "$bin/lustra" --frames 1 --data-dir "$work/run" >>"$work/fresh.txt"
  first_and_exit_us "$work/full" "$bin/lustra" --frames 1 --data-dir "$work/run" >>"$work/full.txt"
done
for board in fresh full; do
  against "window, exec to first frame, $board store" "$(cut -d' ' -f1 "$work/$board.txt" | median_of)" \
    "$(cut -d' ' -f1 "$work/floor.txt" | median_of)" ms
  against "window, exec to exit, $board store" "$(cut -d' ' -f2 "$work/$board.txt" | median_of)" \
    "$(cut -d' ' -f2 "$work/floor.txt" | median_of)" ms
done

declare -A rss
echo "== peak resident memory of a window run (offscreen driver, full board, 600 frames)"
for language in English Japanese; do
  rm -rf "$work/run"; cp -r "$work/full" "$work/run"
  sqlite3 "$work/run/lustra.db" "INSERT INTO prefs(key,value) VALUES('userlanguage','$language')
    ON CONFLICT(key) DO UPDATE SET value='$language';"
  /usr/bin/time -o "$work/rss.txt" -f '%M' "$bin/lustra" --data-dir "$work/run" --frames 600 >/dev/null 2>&1
  rss[$language]=$(( $(tail -1 "$work/rss.txt") / 1024 ))
done
/usr/bin/time -o "$work/rss.txt" -f '%M' "$bin/bench/floor/floor_frame" "$pictures" "$font" 540 600 >/dev/null 2>&1
floor_rss=$(( $(tail -1 "$work/rss.txt") / 1024 ))
for language in English Japanese; do against "$language" "${rss[$language]}" "$floor_rss" MiB; done
