#!/usr/bin/env bash
# Builds and runs every test: the sanitizer build under CTest, then each fuzz target for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs=$(nproc)
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz
# The browser game, built with emscripten and played in headless Chromium.
scripts/test-web.sh
