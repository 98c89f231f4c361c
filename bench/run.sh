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
# The median of five runs of a command that prints its own median milliseconds of a frame.
median_of_five() { for _ in 1 2 3 4 5; do "$@"; done | sort -n | sed -n 3p; }
# One core for the frame figures, the same for the game and its floor.
pin=()
if command -v taskset >/dev/null; then pin=(taskset -c "$(($(nproc) - 1))"); fi
echo "== frames against the floor: a plain SDL2 program making exactly the game's SDL calls of the same frames"
echo "   (recorded from the game by floor_record, replayed by floor_replay; 300 timed frames after 60, medians)"
for scene in main statistics; do
  for width in 540 1080; do
    record="$work/$scene$width.rec"
    LD_PRELOAD="$PWD/$bin/bench/floor/libfloor_record.so" LUSTRA_RECORD_SDL="$record" \
      "$bin/bench/lustra_frames" "$scene" "$width" 300 60 >/dev/null
    game_ms=$(median_of_five "${pin[@]}" "$bin/bench/lustra_frames" "$scene" "$width" 300 60)
    floor_ms=$(median_of_five "${pin[@]}" "$bin/bench/floor/floor_replay" "$record" 60)
    against "frame, $scene, ${width}x$((width * 16 / 9))" "$game_ms" "$floor_ms" ms
    if command -v valgrind >/dev/null; then
      # Instructions of 60 frames after 60, which the machine's load does not change.
      game_ir=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect='*DrawFrames*' \
        "$bin/bench/lustra_frames" "$scene" "$width" 60 60 2>&1 >/dev/null | sed -n 's/.*Collected : //p')
      LD_PRELOAD="$PWD/$bin/bench/floor/libfloor_record.so" LUSTRA_RECORD_SDL="$work/short.rec" \
        "$bin/bench/lustra_frames" "$scene" "$width" 60 60 >/dev/null
      floor_ir=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect='*ReplayFrames*' \
        "$bin/bench/floor/floor_replay" "$work/short.rec" 60 2>&1 >/dev/null | sed -n 's/.*Collected : //p')
      against "  instructions a frame" "$(awk -v n="$game_ir" 'BEGIN {print n / 60 / 1e6}')" \
        "$(awk -v n="$floor_ir" 'BEGIN {print n / 60 / 1e6}')" M
    fi
  done
done
echo "== a still main screen (20 jewels, no input, 20 s of the window at 540x960): processor over wall time"
bench/idle.sh 1 "$bin/lustra"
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

# Microseconds from exec to the first presented frame, to the first frame in which a press works and to exit, of a
# program that prints "first frame presented at N ns" and "usable frame presented at N ns" (a floor's first frame
# is usable); a fresh copy of the store (if one is given) before the run.
first_and_exit_us() {
  local store=$1; shift
  rm -rf "$work/run"; if [ -n "$store" ]; then cp -r "$store" "$work/run"; else mkdir "$work/run"; fi
  local t0 t1 stamps first usable
  t0=$(date +%s%N)
  stamps=$(LUSTRA_FIRST_FRAME_STAMP=1 "$@" 2>/dev/null)
  t1=$(date +%s%N)
  first=$(sed -n 's/^first frame presented at \([0-9]*\) ns$/\1/p' <<<"$stamps")
  usable=$(sed -n 's/^usable frame presented at \([0-9]*\) ns$/\1/p' <<<"$stamps")
  echo "$(( (first - t0) / 1000 )) $(( (${usable:-$first} - t0) / 1000 )) $(( (t1 - t0) / 1000 ))"
}
median_of() { sort -n | sed -n "$(( (runs + 1) / 2 ))p" | awk '{print $1 / 1000}'; }

echo "== headless frame, 20-slot board (callgrind: a start with 120 s of play, less the same start without)"
if command -v valgrind >/dev/null; then
  printf 'consent agree\nadvance 120\nquit\n' >"$work/play.txt"; printf 'consent agree\nquit\n' >"$work/still.txt"
  for script in play still; do
    rm -rf "$work/run"; cp -r "$work/full" "$work/run"
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$bin/lustra" --headless --data-dir "$work/run" \
      --clock 1773576000 --script "$work/$script.txt" 2>"$work/$script.cg" >/dev/null
  done
  played=$(sed -n 's/.*Collected : //p' "$work/play.cg"); still=$(sed -n 's/.*Collected : //p' "$work/still.cg")
  awk -v a="$played" -v b="$still" 'BEGIN {printf "instructions a frame: %.1f k (7 200 frames)\n", (a - b) / 7200 / 1000}'
fi
echo "simulation: $(bench_value SimulateHour/iterations:1 game_s_per_cpu_s | awk '{printf "%.0f", $1}') game seconds per processor second"

echo "== start-up, median of $runs runs"
echo "headless, end of start-up, fresh store:     $(median_ms "" "$bin/lustra" --headless --script "$work/empty.txt")"
echo "headless, end of start-up, full board:      $(median_ms "$work/full" "$bin/lustra" --headless --script "$work/empty.txt")"
# The floor and the game take turns, so a change in the machine's load falls on both.
: >"$work/fresh.txt"; : >"$work/full.txt"; : >"$work/fresh_usable.txt"; : >"$work/full_usable.txt"
# The floor of a first frame replays the game's own run up to its first present (floor_record): the same pictures
# decoded from the same files, the same fonts and texts, the same textures and drawing calls. The old floor, which
# only decodes the same pictures and draws each once at its own size with one line of text, stands beside it.
record_of() {
  local store=$1 board=$2
  rm -rf "$work/run"; if [ -n "$store" ]; then cp -r "$store" "$work/run"; else mkdir "$work/run"; fi
  LD_PRELOAD="$PWD/$bin/bench/floor/libfloor_record.so" LUSTRA_RECORD_SDL="$work/$board.rec" LUSTRA_RECORD_SOURCES=1 \
    LUSTRA_RECORD_PICTURES="$work/decoded.txt" "$bin/lustra" --frames 1 --data-dir "$work/run" >/dev/null 2>&1
  xargs -d '\n' ls -S <"$work/decoded.txt" >"$work/$board.pictures"
}
record_of "" fresh
record_of "$work/full" full
mapfile -t fresh_pictures <"$work/fresh.pictures"
mapfile -t full_pictures <"$work/full.pictures"
echo "   the floors decode the game's pictures: ${#fresh_pictures[@]} (fresh store), ${#full_pictures[@]} (full board)"
: >"$work/floor_fresh.txt"; : >"$work/floor_full.txt"; : >"$work/old_fresh.txt"; : >"$work/old_full.txt"
for _ in $(seq "$runs"); do
  first_and_exit_us "" "$bin/bench/floor/floor_startup" "$work/fresh.rec" >>"$work/floor_fresh.txt"
  first_and_exit_us "" "$bin/bench/floor/floor_pictures" "$font" "${fresh_pictures[@]}" >>"$work/old_fresh.txt"
  first_and_exit_us "" "$bin/lustra" --frames 1 --data-dir "$work/run" >>"$work/fresh.txt"
  first_and_exit_us "" "$bin/lustra" --frames 40 --data-dir "$work/run" >>"$work/fresh_usable.txt"
  first_and_exit_us "" "$bin/bench/floor/floor_startup" "$work/full.rec" >>"$work/floor_full.txt"
  first_and_exit_us "" "$bin/bench/floor/floor_pictures" "$font" "${full_pictures[@]}" >>"$work/old_full.txt"
  first_and_exit_us "$work/full" "$bin/lustra" --frames 1 --data-dir "$work/run" >>"$work/full.txt"
  first_and_exit_us "$work/full" "$bin/lustra" --frames 40 --data-dir "$work/run" >>"$work/full_usable.txt"
done
for board in fresh full; do
  against "window, exec to first frame, $board store" "$(cut -d' ' -f1 "$work/$board.txt" | median_of)" \
    "$(cut -d' ' -f1 "$work/floor_$board.txt" | median_of)" ms
  against "window, exec to usable frame, $board store" "$(cut -d' ' -f2 "$work/${board}_usable.txt" | median_of)" \
    "$(cut -d' ' -f2 "$work/floor_$board.txt" | median_of)" ms
  against "  the same against the old pictures-only floor" "$(cut -d' ' -f2 "$work/${board}_usable.txt" | median_of)" \
    "$(cut -d' ' -f2 "$work/old_$board.txt" | median_of)" ms
  against "window, exec to exit, $board store" "$(cut -d' ' -f3 "$work/$board.txt" | median_of)" \
    "$(cut -d' ' -f3 "$work/floor_$board.txt" | median_of)" ms
  if command -v valgrind >/dev/null; then
    rm -rf "$work/run"; if [ "$board" = full ]; then cp -r "$work/full" "$work/run"; else mkdir "$work/run"; fi
    game_ir=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$bin/lustra" --frames 1 --data-dir "$work/run" \
      2>&1 >/dev/null | sed -n 's/.*Collected : //p')
    floor_ir=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$bin/bench/floor/floor_startup" "$work/$board.rec" \
      2>&1 >/dev/null | sed -n 's/.*Collected : //p')
    against "  instructions to the first frame, $board store" "$(awk -v n="$game_ir" 'BEGIN {print n / 1e6}')" \
      "$(awk -v n="$floor_ir" 'BEGIN {print n / 1e6}')" M
  fi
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
