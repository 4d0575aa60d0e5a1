"""Writes content/scenes/people.json: every person of the game in a row on open ground, each playing one of
its clips, for looking the models over (`vantage --scene content/scenes/people.json`) and for the README's
picture of them. Run python3 scripts/art/make_lineup_scene.py after adding a person.
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts"))

from game_scene_looks import MODELS, SHIRTS, UNIFORMS  # noqa: E402
from game_scene_menu import CHARACTERS  # noqa: E402

# Who stands in the row, the colour of their tinted parts and what they do.
ROW = [("soldier_a", UNIFORMS["uniform_olive"], "shoot"), ("soldier_b", UNIFORMS["uniform_tan"], "idle"),
       ("soldier_c", UNIFORMS["uniform_grey"], "alert"), ("boss", "#ffffff", "idle"),
       ("civilian_man", SHIRTS["shirt_blue"], "idle"), ("civilian_woman", SHIRTS["shirt_red"], "shoot"),
       ("prisoner", "#ffffff", "idle"), ("zombie_walker", "#6a5a40", "walk"), ("zombie_brute", "#4a4a5a", "bite"),
       ("zombie_runner", "#705050", "idle"),
       *[(f"player_{n}", colour, ("idle", "aim")[n % 2]) for n, (_name, _price, colour) in enumerate(CHARACTERS)]]
assert sorted(m for m, _c, _clip in ROW) == sorted(m for m in MODELS if m != "first_person_rifle")


def _object(name, components, position=(0, 0, 0), rotation=(0, 0, 0), children=(), tag=None, scale=(1, 1, 1)):
    made = {"name": name, "transform": {"position": list(position), "rotation": list(rotation), "scale": list(scale)},
            "components": components}
    if tag:
        made["tag"] = tag
    if children:
        made["children"] = list(children)
    return made


def scene():
    clips = sorted({clip for _m, _c, clip in ROW})
    assets = {
        "model": {m: {"file": f"models/{m}.glb"} for m, _c, _clip in ROW},
        "material": {**{f"{m}_tint": {"color": c} for m, c, _clip in ROW},
                     "ground": {"color": "#5d6b4a"}, "sky": {"color": "#8fb8e0"}},
        "controller": {c: {"states": [{"name": c.title(), "clip": {"name": c, "length": 2, "loop": True}}]}
                       for c in clips},
    }
    objects = [
        _object("Camera", [{"type": "Camera", "FieldOfView": 40}], (0, 1.3, -0.9 * len(ROW)), (3, 0, 0), tag="MainCamera"),
        _object("Sun", [{"type": "Light", "Color": "#fff2d8", "Intensity": 1.0}], rotation=(45, 25, 0)),
        _object("Environment", [{"type": "SceneEnvironment", "Skybox": "material:sky", "AmbientLight": "#6a6e78"}]),
        _object("Ground", [{"type": "MeshRenderer", "Mesh": "mesh:plane", "Materials": ["material:ground"]}], scale=(8, 1, 8)),
    ]
    for i, (model, _c, clip) in enumerate(ROW):
        body = _object("Look", [{"type": "SkinnedMeshRenderer", "Model": f"model:{model}",
                                 "Materials": [f"material:{model}_tint"]}])
        objects.append(_object(model, [{"type": "Animator", "Controller": f"controller:{clip}"}],
                               ((i - (len(ROW) - 1) / 2) * 0.95, 0, 0), (0, 180, 0), [body]))
    return {"assets": assets, "objects": objects}


if __name__ == "__main__":
    (ROOT / "content" / "scenes" / "people.json").write_text(json.dumps(scene(), indent=1) + "\n")
