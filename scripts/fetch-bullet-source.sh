#!/usr/bin/env bash
# Unpacks Debian's source package of Bullet into the folder given, for the browser build to compile.
#   scripts/fetch-bullet-source.sh build/web/_deps
# Needs a deb-src entry beside the machine's package list (scripts/install-deps.sh web adds one).
set -euo pipefail
dest=${1:?usage: $0 FOLDER}
mkdir -p "$dest"
cd "$dest"
if ! command -v apt-get >/dev/null || ! command -v dpkg-source >/dev/null; then
  echo "fetch-bullet-source: apt-get and dpkg-source (package dpkg-dev) are needed to unpack Bullet's sources" >&2
  exit 1
fi
if ! apt-get source --only-source bullet >apt-source.log 2>&1; then
  cat apt-source.log >&2
  echo "fetch-bullet-source: 'apt-get source bullet' failed. Bullet's sources come from a deb-src entry" \
       "beside this machine's package list: run scripts/install-deps.sh web (it adds one and runs" \
       "apt-get update), or add one by hand and run apt-get update." >&2
  exit 1
fi
# apt-get names the folder after the upstream version; the build looks for one name.
unpacked=$(find . -maxdepth 1 -type d -name 'bullet-*' | head -n 1)
if [ -z "$unpacked" ] || [ ! -f "$unpacked/src/btBulletDynamicsAll.cpp" ]; then
  echo "fetch-bullet-source: the unpacked package has no src/btBulletDynamicsAll.cpp" >&2
  exit 1
fi
rm -rf bullet
mv "$unpacked" bullet
