#!/usr/bin/env bash
# Builds the game (optimised) and starts it; arguments go to the game.
#   scripts/play.sh --web [--port N]   builds the browser game and serves it on this machine's network
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --web ]; then
  shift
  port=8080
  if [ "${1:-}" = --port ]; then port=${2:?--port needs a number}; shift 2; fi
  scripts/install-deps.sh web
  cmake --preset web
  cmake --build --preset web -j "$(nproc)"
  # Every address of this machine, so that a phone on the same network can open the page.
  echo "Serving the browser game; open one of these (Ctrl+C stops):"
  echo "  http://localhost:$port/"
  for address in $(hostname -I 2>/dev/null); do
    case "$address" in *:*) echo "  http://[$address]:$port/" ;; *) echo "  http://$address:$port/" ;; esac
  done
  exec node scripts/serve-web.js --host 0.0.0.0 --port "$port" build/web/page
fi
scripts/install-deps.sh play
cmake --preset release
cmake --build --preset release -j "$(nproc)"
exec build/release/src/vantage "$@"
