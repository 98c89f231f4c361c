#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (sanitizers on, warnings as errors) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset test
cmake --build --preset test
ctest --preset test
# The browser build is tested too once it has been made (scripts/build-web.sh); a machine without it skips this.
if [ -d build/web ]; then
  scripts/build-web.sh
  scripts/test-web.sh
fi
