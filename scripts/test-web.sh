#!/usr/bin/env bash
# Plays the browser build (build/web, made by scripts/build-web.sh) in Debian's headless Chromium.
# With LUSTRA_SHOTS=DIR the screenshots the tests judge are kept in DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/web/lustra.wasm ] || { echo "no browser build: run scripts/build-web.sh first" >&2; exit 1; }
if ! command -v chromium >/dev/null || ! command -v npm >/dev/null; then
  SUDO=$([ "$(id -u)" = 0 ] || echo sudo)
  $SUDO apt-get install -y chromium npm
fi
cd web/tests
[ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund
node --test
