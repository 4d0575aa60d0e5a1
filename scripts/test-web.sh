#!/usr/bin/env bash
# Builds the browser game and runs its tests in Debian's Chromium (headless, SwiftShader's WebGL 2, a
# phone's touch emulation) and the browser build's own test program under Node, then reports the page's
# download size and start-up time.
# Everything it fetches (Bullet's sources, playwright-core) stays in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh web
cmake --preset web
cmake --build --preset web -j "$(nproc)"
cmake --build --preset web -j "$(nproc)" --target web_tests
# playwright-core as pinned in the committed lock file, installed beside the build.
mkdir -p build/web-test
cp tests/web/package.json tests/web/package-lock.json build/web-test/
(cd build/web-test && npm ci --no-audit --no-fund --loglevel=error)
export NODE_PATH="$PWD/build/web-test/node_modules"
node --test --test-concurrency=1 tests/web/
node scripts/web-report.js
