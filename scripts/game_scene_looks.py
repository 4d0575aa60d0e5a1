"""The looks of the game scene, for make_game_scene.py in content mode: meshes on the people, the bullets and the
cars, each mission's setting (game_scene_places.py) with its sky, the light, and the colours, sizes
and buttons of the settings corner, the in-mission panels and the result panels (game_scene_menu.py lays out
the menu itself).

The tests' scene is written without any of it; `dress` changes the finished scene data in place.
"""
import math

import game_scene_fighters as fighters
import game_scene_menu as menu
import game_scene_places as places
import game_scene_screens as screens
from game_missions import ARENAS
from scene_objects import add as _add, component as _component, find as _find, obj as _obj

MANAGER = "GameManager#MyGameManager"

COLOURS = {
    "olive": "#556b2f", "skin": "#d0a080",
    "gunmetal": "#2a2a2e", "bullet": "#ffd040",
    "civ_red": "#b03030", "civ_blue": "#3050a0", "civ_yellow": "#c0a030",
    "car_red": "#a02020", "car_white": "#d8d8d8", "car_blue": "#204080", "glass": "#203040",
}


def materials():
    made = {name: {"color": colour} for name, colour in COLOURS.items()}
    # The shop's and zombie mode's sky: a dim night panorama.
    made["shop_sky"] = {"color": "#ffffff", "texture": "sky/night.png"}
    return made


def _mesh(name, mesh, material, position, scale, yaw=0.0, components=(), **extra):
    renderer = {"type": "MeshRenderer", "Mesh": f"mesh:{mesh}", "Materials": [f"material:{material}"]}
    return _obj(name, [renderer, *components],
                transform={"position": [round(v, 3) for v in position], "rotation": [0, round(yaw, 3), 0],
                           "scale": scale}, **extra)


def _no_shadows(o):
    """Leaves an object and everything under it out of the sun's shadow map."""
    for c in o.get("components", []):
        if c["type"] in ("MeshRenderer", "SkinnedMeshRenderer"):
            c["CastShadows"] = False
    for child in o.get("children", []):
        _no_shadows(child)


# People ---------------------------------------------------------------------------------------------------

# The models that scripts/art/build.sh makes; the scene defines those that something in it wears, since a
# cold load reads every defined model's file.
MODELS = ["soldier_a", "soldier_b", "soldier_c", "civilian_man", "civilian_woman", "boss", "prisoner",
          "zombie_walker", "zombie_brute", "zombie_runner", *[f"player_{n}" for n in range(len(menu.CHARACTERS))],
          "first_person_rifle"]
# A mission's soldiers share a look and a uniform; civilians take turns at the two bodies and the shirts.
SOLDIER_LOOKS = ["soldier_a", "soldier_b", "soldier_c"]
UNIFORMS = {"uniform_olive": "#5a6a38", "uniform_tan": "#a08a5a", "uniform_grey": "#5c6066",
            "uniform_forest": "#3e5234", "uniform_sand": "#b49a6a"}
SHIRTS = {"shirt_red": "#b03030", "shirt_blue": "#3050a0", "shirt_yellow": "#c0a030", "shirt_white": "#d8d4c8",
          "shirt_green": "#3c8050"}


def _models(scene):
    worn = set()

    def visit(value):
        if isinstance(value, dict):
            for v in value.values():
                visit(v)
        elif isinstance(value, list):
            for v in value:
                visit(v)
        elif isinstance(value, str) and value.startswith("model:"):
            worn.add(value[len("model:"):])

    visit(scene["templates"])
    visit(scene["objects"])
    return {name: {"file": f"models/{name}.glb"} for name in MODELS if name in worn}


def _body(model, material, walk_in=None):
    """The skinned body a figure wears, beside its hit zones; `walk_in` is the state in which it walks when
    its figure moves."""
    renderer = {"type": "SkinnedMeshRenderer", "Model": f"model:{model}", "Materials": [f"material:{material}"]}
    if walk_in:
        renderer["WalkInState"] = walk_in
    return _obj("Look", [renderer])


def _dress_figures(mission, index):
    """The soldiers of a mission wear one of the three looks in one uniform, the boss his own model; civilians
    vary one by one."""
    uniforms = list(UNIFORMS)
    shirts = list(SHIRTS)
    civilians = 0
    for child in mission.get("children", []):
        if child.get("name") == "Boss":
            _add(child, _body("boss", "boss", "Idle"))
        elif child.get("template") == "Soldier":
            _add(child, _body(SOLDIER_LOOKS[index % 3], uniforms[index % len(uniforms)], "Idle"))
        elif child.get("template") == "Civilian":
            model = ("civilian_man", "civilian_woman")[(index + civilians) % 2]
            _add(child, _body(model, shirts[(index + civilians) % len(shirts)], "Idle"))
            civilians += 1


def _follow_joints(template):
    """The head and body zones ride on the animated head and hips."""
    for zone, joint in (("Head", "Head"), ("Body", "Hips")):
        _find(template["children"], zone)["components"].append({"type": "BoneAttachment", "Bone": joint})


def _dress_people(scene):
    scene["assets"]["material"].update({name: {"color": c} for name, c in {**UNIFORMS, **SHIRTS}.items()})
    # The boss's model carries its own colours (black, a red beret, gold): nothing of it takes a tint.
    scene["assets"]["material"]["boss"] = {"color": "#ffffff"}
    # Five shop characters, each its own model (headgear and outline) in the colour its shop card gives it,
    # the same in the missions, on the menu's stage and in the shop's preview.
    for n, (_, _, colour) in enumerate(menu.CHARACTERS):
        scene["assets"]["material"][f"character{n}"] = {"color": colour}
        for path in (f"PlayerRig/Char{n}", f"MM_data/MMChar{n}", f"ShopData/Preview{n}"):
            _add(_find(scene["objects"], path), _body(f"player_{n}", f"character{n}"))
    arms = _component(_find(scene["objects"], "PlayerRig/RiffleGun/Arms"), "SkinnedMeshRenderer")
    del arms["Mesh"]
    arms["Model"] = "model:first_person_rifle"
    # The first-person arms and rifles float before the camera: their shadow on the ground would give that away.
    _no_shadows(_find(scene["objects"], "PlayerRig/RiffleGun"))
    for n, mission in enumerate(_find(scene["objects"], "Missions")["children"]):
        _dress_figures(mission, n)
    for name in ("Soldier", "Civilian"):
        _follow_joints(scene["templates"][name])
    prisoner = scene["templates"]["Prisoner"]
    prisoner["children"] = [c for c in prisoner["children"] if c["name"] != "Look"] + [_body("prisoner", "prisoner")]
    for name, template in scene["templates"].items():
        if name.startswith("Enemy"):
            _add(template, _mesh("Look", "sphere", "bullet", [0, 0, 0], [0.12, 0.12, 0.35]))
    scene["assets"]["model"] = _models(scene)


# Places ---------------------------------------------------------------------------------------------------


class _Frame:
    """Positions ahead of (f) and beside (s) a mission's spawn, on the ground."""

    def __init__(self, spawn, yaw):
        """`spawn` is the (x, z) of the mission's spawn, `yaw` the way the player faces there."""
        self.spawn, self.yaw = (spawn[0], 0.0, spawn[1]), yaw
        rad = math.radians(yaw)
        self.forward = (math.sin(rad), math.cos(rad))
        self.right = (math.cos(rad), -math.sin(rad))

    def at(self, f, s, y):
        return [self.spawn[0] + self.forward[0] * f + self.right[0] * s, y,
                self.spawn[2] + self.forward[1] * f + self.right[1] * s]


def _dress_places(scene, rows):
    """Every mission stands in its setting, a template laid out with the spawn at its origin and the line of
    sight along +z; a carrier mission rides the setting's open ground. The mission's looks also set its sky,
    fog and light when it wakes."""
    scene["assets"]["material"].update(places.materials())
    settings = {row.place.name: row.place for row in rows}.values()
    scene["templates"].update(places.templates(settings))
    scene["templates"].update({places.carrier_ground(p)["name"]: places.carrier_ground(p) for p in settings})
    scene["templates"].update({made["name"]: made for made in map(places.arena_place, ARENAS)})
    _add(_find(scene["objects"], "MM_data"), _obj("Backdrop", [], places.menu_backdrop()))
    _add(_find(scene["objects"], "ShopData"), _obj("Backdrop", [], places.shop_backdrop()))
    # The character stands on the spawn itself, so that a post is where the player stands.
    _find(scene["objects"], "PlayerRig/RefPos")["transform"]["position"] = [0, 0, 0]
    fighters.stand_rifle_rig(_find(scene["objects"], "PlayerRig/RiffleGun"), (0, 0, 0))
    missions = _find(scene["objects"], "Missions")["children"]
    for mission, row in zip(missions, rows):
        at = {"position": [row.spawn[0], 0, row.spawn[1]], "rotation": [0, row.yaw, 0]}
        name = ("Carrier" if row.carrier else "") + places.template_name(row.place)
        _add(mission, _obj("Looks", [], [{"name": "Place", "template": name, "transform": at},
                                         places.environment(row.place, row.weather)]))
        if any(row.groups):
            crate = _obj("CrateLook", [{"type": "MeshRenderer", "Mesh": "mesh:box", "Materials": ["material:crate"]},
                                       {"type": "BoxCollider"}],
                         transform={"position": [0, 0.5, 0], "scale": [1.2, 1.0, 1.2]}, tag="Wood")
            _add(_find(mission["children"], "Extra"), crate)
    # The traffic of the first missions drives the road below the roof; their spawns lie almost on top of
    # each other, and the cars follow the second one's.
    frame = _Frame(rows[1].spawn, rows[1].yaw)
    cars = _find(scene["objects"], "IA_Cars")
    for i, (s, lane, template) in enumerate([(-18, 13.5, "CarRed"), (-4, 16.5, "CarWhite"), (11, 13.5, "CarBlue"),
                                             (24, 16.5, "CarWhite")]):
        # A car drives up and down its lane of the street, across the line from the roof, and turns at the ends.
        ends = (frame.at(lane, 40 if lane > 15 else -40, 0), frame.at(lane, -40 if lane > 15 else 40, 0))
        route = f"Car{i}Route"
        yaw = frame.yaw + (90 if lane > 15 else -90)
        _add(cars, {"name": f"Car{i}", "template": template,
                    "transform": {"position": frame.at(lane, s, 0), "rotation": [0, round(yaw % 360, 3), 0]},
                    "set": {"ObjectMoverAI": {"Path": [f"IA_Cars/{route}/W{k}" for k in range(2)], "Speed": 5}}},
             _obj(route, [], [_obj(f"W{k}", transform={"position": [round(v, 3) for v in end]})
                              for k, end in enumerate(ends)]))


def _dress_menu_view(scene):
    """The menu stage's camera sways a little with horizontal drags, keeping the character in view, and the
    clouds of the menu's sunset drift; the shop gives that sky back when it closes."""
    camera = _find(scene["objects"], "MM_data/MM_Camera")
    sky = places.sky_material("Menu")
    camera["components"] += [{"type": "MM_Camera", "X_Min": -12, "X_Max": 12, "Rot": 0, "Tilt": 3},
                             {"type": "Water", "WaterMat": sky, "Multiplier": 0.004}]
    _component(_find(scene["objects"], "GameManager"), "MyGameManager")["SkyBoxes"][0] = sky


def _dress_world(scene):
    # The menu's sky, fog and light are the scene's own, in force until a mission or an arena sets its own.
    environment = places.arena_environment("Menu")
    environment["name"] = "Environment"
    scene["objects"].append(environment)
    scene["objects"].append(_obj("Sun", [{"type": "Light", "Color": "#fff2d8", "Intensity": 1.0,
                                          "ShadowStrength": 0.65}],
                                 transform={"position": [0, 50, 0], "rotation": [50, 35, 0]}))


def dress(scene, rows):
    """Gives the scene its looks; `rows` are the rows of the mission table, in the scene's order."""
    scene["assets"]["material"].update(materials())
    _dress_people(scene)
    _dress_places(scene, rows)
    _dress_world(scene)
    _dress_menu_view(scene)
    screens.dress(scene)
