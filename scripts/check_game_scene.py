#!/usr/bin/env python3
"""Fails when a committed scene file is not what make_game_scene.py writes today: the generator runs into a
temporary folder and each of its files is compared with the committed one."""
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
GENERATOR = ROOT / "scripts" / "make_game_scene.py"
SCENES = [("content/scenes/game.json", []), ("tests/fixtures/game/game.json", ["--fixture"])]

stale = []
with tempfile.TemporaryDirectory() as folder:
    for committed, flags in SCENES:
        written = pathlib.Path(folder) / committed
        subprocess.run([sys.executable, str(GENERATOR), *flags, "--output", str(written)], check=True)
        if not (ROOT / committed).is_file() or (ROOT / committed).read_bytes() != written.read_bytes():
            stale.append((committed, flags))
for committed, flags in stale:
    command = " ".join(["python3 scripts/make_game_scene.py", *flags])
    print(f"{committed} differs from what the generator writes; regenerate it with `{command}` and commit it")
sys.exit(1 if stale else 0)
