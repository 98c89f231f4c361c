#!/usr/bin/env bash
# Runs clang-tidy with .clang-tidy's checks over the project's sources, using the test build's compile database and,
# for the browser's own sources, the browser build's (with the flags Emscripten's compiler adds by itself).
# A finding fails the run. Optional arguments narrow it to the files whose paths match any of them (regexes).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset test >/dev/null
scripts/build-web.sh --configure >/dev/null
mkdir -p build/lint
python3 - "$(NODE_PATH=/usr/share/nodejs emcc --cflags)" <<'PY'
import json, shlex, sys
entries = json.load(open("build/test/compile_commands.json"))
native = {entry["file"] for entry in entries}
for entry in json.load(open("build/web-build/compile_commands.json")):
    if entry["file"] not in native:
        words = shlex.split(entry["command"])
        entry["command"] = shlex.join(["clang++-14"] + shlex.split(sys.argv[1]) + words[1:])
        entries.append(entry)
json.dump(entries, open("build/lint/compile_commands.json", "w"), indent=1)
PY

files=("$@")
[ ${#files[@]} -eq 0 ] && files=("$PWD/(src|app|tests|bench|fuzz|tools)/")
# tests/layer holds the probes that must fail to build, so they stay out; a source the services probe builds a
# second time is checked once.
mapfile -t sources < <(python3 - "${files[@]}" <<'PY'
import json, re, sys
patterns = [re.compile(p) for p in sys.argv[1:]]
seen = set()
for entry in json.load(open("build/lint/compile_commands.json")):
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
printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -n 1 clang-tidy-14 -p build/lint --quiet 2>&1 |
  grep -vE '^[0-9]+ (warnings?|errors?)( and [0-9]+ errors?)? generated\.$'
status=${PIPESTATUS[1]}
set -e
[ "$status" -eq 0 ] && echo "lint: clean" || echo "lint: findings above" >&2
exit "$status"
