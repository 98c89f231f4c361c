#!/usr/bin/env bash
# The processor a still screen costs: the 20-jewel main screen with no input (the consent answered, the daily
# reward and the offline earnings taken) in the window, offscreen with the software renderer at 540x960, for 20 s
# of wall time (1 200 frames at 60 a second). Prints the processor time (user + system) over the wall time, in
# percent of one core, and the peak memory, for each binary given, taking turns: bench/idle.sh [RUNS] [BINARY...]
# (default: one run of build/release/lustra). Its start-up (about 0.15 s of processor time) is counted in. SCREEN
# sets the window's size (540x960).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-1}
shift || true
binaries=("$@")
[ ${#binaries[@]} -gt 0 ] || binaries=(build/release/lustra)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The store: a full board of 20 slots, written the way any SQLite tool can, then one headless start that answers
# the consent and takes the day's reward.
first=${binaries[0]}
printf 'quit\n' >"$work/quit.txt"
"$first" --headless --data-dir "$work/full" --script "$work/quit.txt" >/dev/null 2>&1
board=$(seq 1 20 | paste -sd, -)
sqlite3 "$work/full/lustra.db" "INSERT INTO prefs(key,value) VALUES('pillows',20) ON CONFLICT(key) DO UPDATE SET value=20;
  INSERT INTO prefs(key,value) VALUES('jewelString','$board') ON CONFLICT(key) DO UPDATE SET value='$board';
  INSERT INTO prefs(key,value) VALUES('firstLoad',1) ON CONFLICT(key) DO UPDATE SET value=1;"
printf 'consent agree\nadvance 1\npress DailyRewardManager.BtnReward\nadvance 2\nquit\n' >"$work/settle.txt"
"$first" --headless --data-dir "$work/full" --script "$work/settle.txt" >/dev/null 2>&1

for _ in $(seq "$runs"); do
  for binary in "${binaries[@]}"; do
    rm -rf "$work/run"
    cp -r "$work/full" "$work/run"
    # Left just now: no offline earnings to offer.
    sqlite3 "$work/run/lustra.db" "UPDATE prefs SET value='$(date +%s.%N)' WHERE key='leavingTime'"
    # A binary that fails is still timed, and its exit status printed beside the figure.
    status=0
    /usr/bin/time -o "$work/time.txt" -f '%U %S %e %M' "$binary" --data-dir "$work/run" --frames 1200 \
      --screen "${SCREEN:-540x960}" >/dev/null 2>&1 || status=$?
    read -r user system wall peak < <(tail -n 1 "$work/time.txt")
    awk -v b="$binary" -v u="$user" -v s="$system" -v w="$wall" -v m="$peak" -v e="$status" \
      'BEGIN {printf "%-40s %5.2f s processor over %5.2f s wall: %4.1f %% of a core, peak %.1f MB%s\n", b, u + s, w,
              100 * (u + s) / w, m / 1024, e == 0 ? "" : " (exit " e ")"}'
  done
done
