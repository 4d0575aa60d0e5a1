#!/usr/bin/env bash
# Builds and runs every test: the sanitizer build under CTest, then each fuzz target for a short while; then
# builds the game and the benchmarks optimised with warnings as errors (Release finds warnings the sanitizer
# build does not)
# and checks that the README's pictures are still made by their script.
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
cmake --preset optimised
cmake --build --preset optimised -j "$jobs"
scripts/screenshots.sh --check
# The browser game, built with emscripten and played in headless Chromium.
scripts/test-web.sh
