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

echo "== in-process benchmarks"
"$bin/bench/lustra_bench" 2>/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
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

echo "== start-up, median of $runs runs (exec to exit)"
echo "headless, end of start-up, fresh store:     $(median_ms "" "$bin/lustra" --headless --script "$work/empty.txt")"
echo "headless, end of start-up, full board:      $(median_ms "$work/full" "$bin/lustra" --headless --script "$work/empty.txt")"
echo "window, first presented frame, fresh store: $(median_ms "" "$bin/lustra" --frames 1)"
echo "window, first presented frame, full board:  $(median_ms "$work/full" "$bin/lustra" --frames 1)"

echo "== peak resident memory of a window run (offscreen driver, full board, 600 frames)"
for language in English Japanese; do
  rm -rf "$work/run"; cp -r "$work/full" "$work/run"
  sqlite3 "$work/run/lustra.db" "INSERT INTO prefs(key,value) VALUES('userlanguage','$language')
    ON CONFLICT(key) DO UPDATE SET value='$language';"
  /usr/bin/time -o "$work/rss.txt" -f '%M' "$bin/lustra" --data-dir "$work/run" --frames 600 >/dev/null 2>&1
  echo "$language: $(( $(tail -1 "$work/rss.txt") / 1024 )) MiB"
done
