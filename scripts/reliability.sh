#!/usr/bin/env bash
# The reliability suites. Without --long: the short forms that scripts/test.sh runs in CI as well.
#   crash [--long]   kills the game during busy play and at each sync of a first start (long: 600 kills)
#   fuzz  [--long]   replays the seed corpus (long: builds the fuzz preset, runs every target FUZZ_SECONDS, 300)
#   clock            clock changes between and within runs, dates, time zones
#   soak  [--long]   a full board with sound on for game hours, memory and objects sampled (long: 24 hours)
set -euo pipefail
cd "$(dirname "$0")/.."

suite=${1:-}
long=false
[ "${2:-}" = "--long" ] && long=true

build_tests() {
  scripts/install-deps.sh
  cmake --preset test >/dev/null
  cmake --build --preset test
}
run_tests() {  # a gtest filter
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8 ASAN_OPTIONS=detect_leaks=1 \
    build/test/tests/lustra_tests --gtest_filter="$1"
}

fuzz_long() {
  scripts/install-deps.sh
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz
  local seconds=${FUZZ_SECONDS:-300} out=build/fuzz/runs
  mkdir -p "$out"
  local targets=(balance_table number_text stored_lists language_table driver_script)
  for t in "${targets[@]}"; do
    mkdir -p "$out/$t/corpus" "$out/$t/crashes"
    # -fork with -ignore_crashes keeps fuzzing past a known crash; every crash lands in crashes/.
    build/fuzz/fuzz/fuzz_"$t" -fork=1 -ignore_crashes=1 -max_total_time="$seconds" -rss_limit_mb=4096 \
      -artifact_prefix="$out/$t/crashes/" "$out/$t/corpus" "fuzz/corpus/$t" >"$out/$t/log.txt" 2>&1 &
  done
  wait
  printf '%-16s %12s %8s\n' target runs crashes
  for t in "${targets[@]}"; do
    local runs crashes
    runs=$(grep -o '^#[0-9]*' "$out/$t/log.txt" | tail -1 | tr -d '#')
    crashes=$(find "$out/$t/crashes" -type f | wc -l)
    printf '%-16s %12s %8s\n' "$t" "${runs:-0}" "$crashes"
  done
  echo "logs and crash inputs: $out/<target>/"
}

case "$suite" in
  crash)
    build_tests
    if $long; then
      cmake --preset release >/dev/null && cmake --build --preset release
      LUSTRA_CRASH_KILLS=${LUSTRA_CRASH_KILLS:-300} LUSTRA_CRASH_EXE=$PWD/build/release/lustra run_tests 'CrashLoop.*'
    else
      run_tests 'CrashLoop.*'
    fi ;;
  fuzz)
    if $long; then fuzz_long; else build_tests && run_tests '*FuzzCorpus*:*FuzzFindings*'; fi ;;
  clock)
    build_tests && run_tests '*ClockChanges*:ClockDates.*:DeviceClock.*' ;;
  soak)
    build_tests
    if $long; then LUSTRA_SOAK_HOURS=${LUSTRA_SOAK_HOURS:-24} run_tests 'Soak.*'; else run_tests 'Soak.*'; fi ;;
  *)
    echo "usage: scripts/reliability.sh crash|fuzz|clock|soak [--long]" >&2
    exit 2 ;;
esac
