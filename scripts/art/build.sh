#!/usr/bin/env bash
# Rebuilds every model in content/models/ from the scripts beside this one, with Blender run headless, and
# the row of them in content/scenes/people.json.
#   scripts/art/build.sh [NAME ...]   (no names: every person; the tests' small models are always rebuilt)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/../install-deps.sh" art
# Blender's exporter looks for a Draco library that Debian leaves out; nothing here compresses with it.
quiet() { grep -v "Draco mesh compression is not available" || true; }
blender --background --factory-startup --python-exit-code 1 --python "$here/build_people.py" -- "$@" 2>&1 | quiet
blender --background --factory-startup --python-exit-code 1 --python "$here/build_test_models.py" 2>&1 | quiet
python3 "$here/make_test_models.py"
python3 "$here/make_lineup_scene.py"
