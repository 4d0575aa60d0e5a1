#!/usr/bin/env bash
# Makes the README's pictures from the game itself: builds the optimised game and renders each picture in a
# virtual 1280x720 window, from a fresh installation. With --check (the test command's cheap run) it uses
# the optimised build of scripts/test.sh, renders a few frames of each into a scratch folder and only checks
# that every picture is written.
set -euo pipefail
cd "$(dirname "$0")/.."

check=false
if [[ "${1:-}" == "--check" ]]; then
  check=true
elif [[ $# -gt 0 ]]; then
  echo "usage: scripts/screenshots.sh [--check]" >&2
  exit 2
fi

# Each picture: its file under docs/, then the game's arguments that show it.
pictures=(
  "mission0.png|--mission 0 --frames 150"
)

preset=release
$check && preset=optimised
# The test list: it brings xvfb-run.
scripts/install-deps.sh test >/dev/null
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target vantage -j "$(nproc)" >/dev/null
game="build/$preset/src/vantage"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
out=docs
$check && out="$scratch/pictures"
mkdir -p "$out"

for picture in "${pictures[@]}"; do
  file=${picture%%|*}
  read -r -a arguments <<<"${picture#*|}"
  if $check; then
    # A few frames are enough to see that the picture is still made.
    for i in "${!arguments[@]}"; do
      [[ "${arguments[$i]}" == "--frames" ]] && arguments[$((i + 1))]=5
    done
  fi
  rm -rf "$scratch/data"
  xvfb-run -a -s "-screen 0 1280x720x24" "$game" "${arguments[@]}" --screenshot "$out/$file" \
    --data-dir "$scratch/data" 2>"$scratch/log" || { cat "$scratch/log" >&2; exit 1; }
  [[ -s "$out/$file" ]] || { echo "screenshots: $out/$file was not written" >&2; exit 1; }
  echo "screenshots: $out/$file"
done
