#!/usr/bin/env python3
"""Fails when a committed scene file is not what make_game_scene.py (and make_splash_scene.py after it) writes
today: the generators run into a temporary folder and each of their files is compared with the committed one."""
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
GENERATOR = ROOT / "scripts" / "make_game_scene.py"
SPLASH = ROOT / "scripts" / "make_splash_scene.py"
SCENES = [("content/scenes/game.json", []), ("tests/fixtures/game/game.json", ["--fixture"])]
SPLASHES = [("content/scenes/splash.json", "content/scenes/game.json", []),
            ("tests/fixtures/splash/splash.json", "tests/fixtures/game/game.json", ["--fixture"])]

stale = []
with tempfile.TemporaryDirectory() as folder:
    for committed, flags in SCENES:
        written = pathlib.Path(folder) / committed
        subprocess.run([sys.executable, str(GENERATOR), *flags, "--output", str(written)], check=True)
        if not (ROOT / committed).is_file() or (ROOT / committed).read_bytes() != written.read_bytes():
            stale.append((committed, "make_game_scene.py", flags))
    for committed, game, flags in SPLASHES:
        written = pathlib.Path(folder) / committed
        subprocess.run([sys.executable, str(SPLASH), *flags, "--game", str(pathlib.Path(folder) / game),
                        "--output", str(written)], check=True)
        if not (ROOT / committed).is_file() or (ROOT / committed).read_bytes() != written.read_bytes():
            stale.append((committed, "make_splash_scene.py", flags))
for committed, script, flags in stale:
    command = " ".join([f"python3 scripts/{script}", *flags])
    print(f"{committed} differs from what the generator writes; regenerate it with `{command}` and commit it")
sys.exit(1 if stale else 0)
