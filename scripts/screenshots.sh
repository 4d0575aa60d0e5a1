#!/usr/bin/env bash
# Makes the README's pictures from the game itself: builds the optimised game and plays the fixed input
# scripts of scripts/pictures/ in a virtual 1280x720 window, each from a fresh installation, then checks that
# every picture shows something and differs from the others (scripts/check_pictures.py). With --check (the
# test command's run) it uses the optimised build of scripts/test.sh and writes into a scratch folder.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

check=false
if [[ "${1:-}" == "--check" ]]; then
  check=true
elif [[ $# -gt 0 ]]; then
  echo "usage: scripts/screenshots.sh [--check]" >&2
  exit 2
fi

# Each run: its input script under scripts/pictures/, then the game's arguments that start it.
runs=(
  "between_missions.txt|"
  "sniper_mission.txt|--mission 0"
  "harbour_mission.txt|--mission 1"
  "desert_mission.txt|--mission 2"
  "snow_mission.txt|--mission 3"
  "jungle_mission.txt|--mission 8"
  "practice_range.txt|--arena 0"
  "zombie_arena.txt|--arena 1"
  "prison_arena.txt|--arena 2"
  "people.txt|--scene $root/content/scenes/people.json"
)

preset=release
$check && preset=optimised
# The test list: it brings xvfb-run.
scripts/install-deps.sh test >/dev/null
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target vantage -j "$(nproc)" >/dev/null
game="$root/build/$preset/src/vantage"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
out="$root/docs"
$check && out="$scratch/pictures"
mkdir -p "$out"

play() {
  rm -rf "$scratch/data"
  (cd "$out" && xvfb-run -a -s "-screen 0 1280x720x24" "$game" "$@" --data-dir "$scratch/data") \
    2>"$scratch/log" || { cat "$scratch/log" >&2; exit 1; }
}

for run in "${runs[@]}"; do
  script=${run%%|*}
  read -r -a arguments <<<"${run#*|}"
  play "${arguments[@]}" --input "$root/scripts/pictures/$script"
  echo "screenshots: played scripts/pictures/$script"
done
# Every picture the scripts name.
pictures=()
for run in "${runs[@]}"; do
  while read -r _ file; do
    [[ -s "$out/$file" ]] || { echo "screenshots: $out/$file was not written" >&2; exit 1; }
    pictures+=("$out/$file")
  done < <(grep '^shot ' "scripts/pictures/${run%%|*}")
done
python3 scripts/check_pictures.py "${pictures[@]}"
printf 'screenshots: %s\n' "${pictures[@]}"
