#!/usr/bin/env bash
# Builds the game (optimised) and starts it; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play
cmake --preset release
cmake --build --preset release -j "$(nproc)"
exec build/release/src/vantage "$@"
