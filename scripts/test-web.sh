#!/usr/bin/env bash
# Plays the browser build (build/web, made by scripts/build-web.sh) in Debian's headless Chromium, installing only
# what is missing (Chromium; npm when Node.js does not bring it; playwright-core from npm, which drives the system's
# browser and downloads none). With LUSTRA_SHOTS=DIR the screenshots the tests judge are kept in DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/web/lustra.wasm ] || { echo "no browser build: run scripts/build-web.sh first" >&2; exit 1; }
scripts/install-deps.sh
cd web/tests
[ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund
node --test
