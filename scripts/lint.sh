#!/usr/bin/env bash
# Runs clang-tidy with .clang-tidy's checks over the project's sources, using the test build's compile database.
# A finding fails the run. Optional arguments narrow it to the files whose paths match any of them (regexes).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset test >/dev/null

files=("$@")
[ ${#files[@]} -eq 0 ] && files=("$PWD/(src|app|tests|bench|fuzz|tools)/")
# tests/layer holds the probes that must fail to build, so they stay out; a source the services probe builds a
# second time is checked once.
mapfile -t sources < <(python3 - "${files[@]}" <<'PY'
import json, re, sys
patterns = [re.compile(p) for p in sys.argv[1:]]
seen = set()
for entry in json.load(open("build/test/compile_commands.json")):
    path = entry["file"]
    if "/tests/layer/" not in path and path not in seen and any(p.search(path) for p in patterns):
        seen.add(path)
        print(path)
PY
)
[ ${#sources[@]} -gt 0 ] || { echo "lint: no source matches $*" >&2; exit 2; }
echo "lint: ${#sources[@]} files"
# clang prints a count of the warnings it generated per file, mostly from system headers, which clang-tidy drops.
set +e
printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -n 1 clang-tidy-14 -p build/test --quiet 2>&1 |
  grep -vE '^[0-9]+ (warnings?|errors?)( and [0-9]+ errors?)? generated\.$'
status=${PIPESTATUS[1]}
set -e
[ "$status" -eq 0 ] && echo "lint: clean" || echo "lint: findings above" >&2
exit "$status"
