#!/usr/bin/env python3
"""Writes the splash scene, the first scene the game opens: content/scenes/splash.json, or with --fixture the
tests' tests/fixtures/splash/splash.json.

The intro plays on a full-screen image for 3 seconds (its pictures come from make_splash_frames.py), then the
loading panel's bar follows the background load of the game scene (build index 1). The sound manager is the
game scene's own, copied from the generated game scene with the sounds it names, so that it comes with this
first scene and survives into the game: run make_game_scene.py first.
"""
import argparse
import json
import pathlib

import make_splash_frames as frames
import scene_json
from scene_objects import obj

ROOT = pathlib.Path(__file__).resolve().parent.parent
arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
arguments.add_argument("--fixture", action="store_true", help="write the tests' splash scene")
arguments.add_argument("--game", type=pathlib.Path, help="the generated game scene to take the sounds from")
arguments.add_argument("--output", type=pathlib.Path, help="the file to write instead of the usual one")
options = arguments.parse_args()
GAME = options.game or ROOT / ("tests/fixtures/game/game.json" if options.fixture else "content/scenes/game.json")
OUT = options.output or ROOT / ("tests/fixtures/splash/splash.json" if options.fixture else "content/scenes/splash.json")
FRAME_RATE = 12


def rect(lo, hi, size=(0, 0), position=(0, 0)):
    return {"type": "RectTransform", "AnchorMin": list(lo), "AnchorMax": list(hi), "SizeDelta": list(size),
            "AnchoredPosition": list(position)}


def label(name, value, size, colour, position):
    return obj(name, [rect((0.5, 0.5), (0.5, 0.5), (1600, 200), position),
                      {"type": "Text", "Text": value, "FontSize": size, "Color": colour,
                       "Alignment": "middle-center", "RaycastTarget": False}])


def intro_sprites():
    """One sprite a picture of the intro, in its strip."""
    sprites = {}
    for i in range(frames.FRAMES):
        sprites[f"intro{i}"] = {"texture": frames.strip_file(i // frames.COLUMNS),
                                "rect": [(i % frames.COLUMNS) * frames.WIDTH, 0, frames.WIDTH, frames.HEIGHT]}
    return sprites


def sound_manager(game):
    """The game scene's Sound object and the clips it plays."""
    sound = next(o for o in game["objects"] if o["name"] == "Sound")
    named = json.dumps(sound)
    clips = {name: d for name, d in game["assets"]["clip"].items() if f'"clip:{name}"' in named}
    return sound, clips


game = json.loads(GAME.read_text())
sound, clips = sound_manager(game)
video = obj("VideoImage", [
    rect((0, 0), (1, 1)),
    {"type": "Image", "Sprite": "sprite:intro0", "RaycastTarget": False},
    {"type": "VideoPlayer", "Length": frames.FRAMES / FRAME_RATE, "Frames": [f"sprite:intro{i}" for i in range(frames.FRAMES)],
     "FramesPerSecond": FRAME_RATE, "Surface": "Canvas/VideoImage#Image"},
    # Nothing to press while the intro plays; the pointer comes back with the loading panel.
    {"type": "CursorLockHide"},
], [label("Title", "VANTAGE", 200, "#f0e0b0", (0, -330))])
loading = obj("LoadingPanel", [rect((0, 0), (1, 1)), {"type": "Image", "Color": "#1c2430"}], [
    label("Title", "VANTAGE", 160, "#e8d8a0", (0, 180)),
    label("Loading", "Loading", 56, "#c8d0dc", (0, -120)),
    obj("Bar", [rect((0.5, 0.5), (0.5, 0.5), (1000, 36), (0, -220)), {"type": "Image", "Color": "#0c1018"}], [
        obj("Fill", [rect((0, 0), (1, 1), (-8, -8)),
                     {"type": "Image", "Color": "#e8c060", "Type": "filled", "FillAmount": 0}])]),
], active=False)
scene = {
    "name": "Splash",
    "assets": {"sprite": intro_sprites(), "clip": clips},
    "objects": [
        obj("Splash", [{"type": "SplashHandler", "DelayTime": 3, "NextSceneIndex": 1,
                        "LoadingPanel": "Canvas/LoadingPanel", "VideoImage": "Canvas/VideoImage",
                        "Fill": "Canvas/LoadingPanel/Bar/Fill#Image"}]),
        obj("Canvas", [{"type": "Canvas"}, {"type": "RectTransform"}], [video, loading]),
        sound,
    ],
}
OUT.parent.mkdir(parents=True, exist_ok=True)
OUT.write_text(scene_json.dumps(scene))
