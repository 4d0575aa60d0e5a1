#!/usr/bin/env bash
# Installs the Debian packages a build needs when they are missing.
#   scripts/install-deps.sh test   what building and running every test needs
#   scripts/install-deps.sh play   what building and starting the game needs
set -euo pipefail

# The window, GL (with Mesa's drivers, the software one included) and OpenAL for the desktop game; Python
# for the scene generator.
common=(g++ clang cmake ninja-build pkg-config libbullet-dev libglm-dev nlohmann-json3-dev libstb-dev
        libglfw3-dev libgl-dev libopengl-dev libgl1-mesa-dri libx11-dev libopenal-dev python3)
case "${1:-test}" in
  # The window tests start their own Xvfb; clang's runtime holds libFuzzer; gnuplot draws the bot's plot.
  test) wanted=("${common[@]}" libgtest-dev libbenchmark-dev xvfb libclang-rt-14-dev gnuplot-nox) ;;
  play) wanted=("${common[@]}") ;;
  *) echo "usage: $0 test|play" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
