#!/usr/bin/env bash
# Installs the Debian packages a build needs when they are missing.
#   scripts/install-deps.sh test   what building and running every test needs
#   scripts/install-deps.sh play   what building and starting the game needs
#   scripts/install-deps.sh web    what building, serving and testing the browser game needs, and a
#                                  deb-src entry so that the build can fetch Bullet's sources
#   scripts/install-deps.sh art    what rebuilding the models needs (scripts/art/build.sh)
set -euo pipefail

# The window, GL (with Mesa's drivers, the software one included) and OpenAL for the desktop game; Python
# for the scene generator.
common=(g++ clang cmake ninja-build pkg-config libbullet-dev libglm-dev nlohmann-json3-dev libstb-dev
        libglfw3-dev libgl-dev libopengl-dev libegl1 libgl1-mesa-dri libx11-dev libopenal-dev python3)
case "${1:-test}" in
  # The window tests start their own Xvfb; clang's runtime holds libFuzzer; gnuplot draws the bot's plot.
  test) wanted=("${common[@]}" libgtest-dev libbenchmark-dev xvfb libclang-rt-14-dev gnuplot-nox) ;;
  play) wanted=("${common[@]}") ;;
  # emscripten's optimiser runs on Node.js with Debian's acorn; dpkg-dev unpacks Bullet's source package;
  # the browser tests drive Debian's Chromium; the build's own test program compiles GoogleTest's sources.
  web) wanted=(cmake ninja-build emscripten node-acorn dpkg-dev libglm-dev nlohmann-json3-dev libstb-dev
               chromium googletest)
       command -v node >/dev/null || wanted+=(nodejs)
       command -v npm >/dev/null || wanted+=(npm) ;;
  # Blender's glTF exporter needs numpy.
  art) wanted=(blender python3-numpy) ;;
  *) echo "usage: $0 test|play|web|art" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
updated=no
# The browser build compiles Bullet from its Debian source package: apt-get source needs a deb-src entry
# for the same mirrors and suites as the machine's own list.
if [ "${1:-test}" = web ] && ! apt-get source --print-uris --only-source bullet >/dev/null 2>&1; then
  sources=/etc/apt/sources.list.d/vantage-deb-src.sources
  echo "Adding deb-src entries beside the package list: $sources"
  {
    for list in /etc/apt/sources.list.d/*.sources; do
      [ "$list" = "$sources" ] || [ ! -f "$list" ] && continue
      awk 'BEGIN { RS = ""; ORS = "\n\n" } /Types: deb/ && !/deb-src/ { sub(/Types: deb/, "Types: deb-src"); print }' "$list"
    done
    if [ -f /etc/apt/sources.list ]; then
      # One-line entries become a stanza each.
      awk '$1 == "deb" { i = 2; if ($2 ~ /^\[/) i = 3
             printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:", $i, $(i + 1);
             for (j = i + 2; j <= NF; ++j) printf " %s", $j; printf "\n\n" }' /etc/apt/sources.list
    fi
  } | "${sudo_cmd[@]}" tee "$sources" >/dev/null
  "${sudo_cmd[@]}" apt-get update -qq
  updated=yes
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  [ "$updated" = yes ] || "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
