#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (sanitizers on, warnings as errors) and runs every test,
# then builds the browser page and plays it in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset test
cmake --build --preset test
ctest --preset test
# The page's pictures and sounds come from the test build's generators, built just now.
LUSTRA_NATIVE=build/test scripts/build-web.sh
scripts/test-web.sh
