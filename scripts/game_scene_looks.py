"""The looks of the game scene, for make_game_scene.py in content mode: meshes on the people, the bullets and the
cars, the rooftop over streets and yards of the first missions, the sky and the light, and the colours, sizes
and buttons of the settings corner, the in-mission panels and the result panels (game_scene_menu.py lays out
the menu itself).

The tests' scene is written without any of it; `dress` changes the finished scene data in place.
"""
import math

from game_missions import ROOF
from scene_objects import obj as _obj

# Objects on this layer are passed by ray casts (the player's shots).
IGNORE_RAYCAST = 2

MANAGER = "GameManager#MyGameManager"

COLOURS = {
    "concrete": "#9a968c", "roof": "#6e6a64", "ground": "#5d6b4a", "street": "#3a3a3c", "yard": "#8a7a5c",
    "wall": "#b0a488", "brick": "#8c4a36", "plaster": "#c8bca0", "olive": "#556b2f", "skin": "#d0a080",
    "gunmetal": "#2a2a2e", "player": "#2f4f6f", "player_alt": "#6f3f2f", "player_olive": "#556b2f",
    "player_grey": "#606870", "player_violet": "#3a2a50", "bullet": "#ffd040",
    "civ_red": "#b03030", "civ_blue": "#3050a0", "civ_yellow": "#c0a030",
    "car_red": "#a02020", "car_white": "#d8d8d8", "car_blue": "#204080", "glass": "#203040",
    "sky": "#8fb8e0",
}


# Each setting's sky (a panorama of make_sky_texture.py), fog (colour, density, start, end in metres) and
# ambient light; a mission wears its place's, and a place without an entry wears the town's.
ENVIRONMENTS = {
    "town": {"sky": "clouds", "fog": "#b8c8d8", "density": 0.006, "start": 0, "end": 0, "ambient": "#6a6e78"},
    "field": {"sky": "clouds", "fog": "#c0ccd4", "density": 0.005, "start": 10, "end": 0, "ambient": "#6a6e78"},
    "harbour": {"sky": "dusk", "fog": "#c8a090", "density": 0.008, "start": 0, "end": 0, "ambient": "#6a5e68"},
    "desert": {"sky": "desert", "fog": "#dccaa8", "density": 0.004, "start": 20, "end": 0, "ambient": "#7a7060"},
    "snow": {"sky": "overcast", "fog": "#d4dae0", "density": 0.0, "start": 15, "end": 140, "ambient": "#80868e"},
    "jungle": {"sky": "jungle", "fog": "#9cb4a0", "density": 0.012, "start": 5, "end": 0, "ambient": "#5a6a5a"},
}


def materials():
    made = {name: {"color": colour} for name, colour in COLOURS.items()}
    # The sky is a panorama with clouds (make_sky_texture.py), which the menu turns slowly.
    made["sky"] = {"color": "#ffffff", "texture": "sky/clouds.png"}
    # The shop's and zombie mode's sky: a dim night panorama.
    made["shop_sky"] = {"color": "#ffffff", "texture": "sky/night.png"}
    for setting in ENVIRONMENTS.values():
        made[f"sky_{setting['sky']}"] = {"color": "#ffffff", "texture": f"sky/{setting['sky']}.png"}
    return made


def environment(place):
    """The object that gives a mission its setting's sky, fog and light while the mission is set up; its name
    says the setting (bench/SettingViewsBench groups the missions by it)."""
    e = ENVIRONMENTS.get(place, ENVIRONMENTS["town"])
    return _obj(f"Environment_{place}", [{"type": "SceneEnvironment", "Skybox": f"material:sky_{e['sky']}", "Fog": True,
                                 "FogColor": e["fog"], "FogDensity": e["density"], "FogStart": e["start"],
                                 "FogEnd": e["end"], "AmbientLight": e["ambient"]}])


def _mesh(name, mesh, material, position, scale, yaw=0.0, components=(), **extra):
    renderer = {"type": "MeshRenderer", "Mesh": f"mesh:{mesh}", "Materials": [f"material:{material}"]}
    return _obj(name, [renderer, *components],
                transform={"position": [round(v, 3) for v in position], "rotation": [0, round(yaw, 3), 0],
                           "scale": scale}, **extra)


def _solid(name, material, position, scale, yaw):
    """A box that stops bullets: untagged scenery with a collider of its mesh's size."""
    return _mesh(name, "box", material, position, scale, yaw, [{"type": "BoxCollider", "Size": [1, 1, 1]}])


def _flat(o):
    """Flat ground only takes shadows: it stays out of the sun's shadow map, whose largest surface it would be."""
    _component(o, "MeshRenderer")["CastShadows"] = False
    return o


def _no_shadows(o):
    for c in o.get("components", []):
        if c["type"] in ("MeshRenderer", "SkinnedMeshRenderer"):
            c["CastShadows"] = False
    for child in o.get("children", []):
        _no_shadows(child)


def _find(objects, path):
    parts = path.split("/")
    for o in objects:
        if o["name"] == parts[0]:
            return o if len(parts) == 1 else _find(o.get("children", []), "/".join(parts[1:]))
    raise KeyError(path)


def _component(o, kind):
    return next(c for c in o["components"] if c["type"] == kind)


def _add(o, *children):
    o.setdefault("children", []).extend(children)


# People ---------------------------------------------------------------------------------------------------

# The models that scripts/art/build.sh makes; every one is defined, so any template can wear one.
MODELS = ["soldier_a", "soldier_b", "soldier_c", "civilian_man", "civilian_woman", "boss", "prisoner",
          "zombie_walker", "zombie_brute", "zombie_runner", "player_0", "player_1", "first_person_rifle"]
# A mission's soldiers share a look and a uniform; civilians take turns at the two bodies and the shirts.
SOLDIER_LOOKS = ["soldier_a", "soldier_b", "soldier_c"]
UNIFORMS = {"uniform_olive": "#5a6a38", "uniform_tan": "#a08a5a", "uniform_grey": "#5c6066",
            "uniform_forest": "#3e5234", "uniform_sand": "#b49a6a"}
SHIRTS = {"shirt_red": "#b03030", "shirt_blue": "#3050a0", "shirt_yellow": "#c0a030", "shirt_white": "#d8d4c8",
          "shirt_green": "#3c8050"}


def _models():
    return {name: {"file": f"models/{name}.glb"} for name in MODELS}


def _body(model, material, walk_in=None):
    """The skinned body a figure wears, beside its hit zones; `walk_in` is the state in which it walks when
    its figure moves."""
    renderer = {"type": "SkinnedMeshRenderer", "Model": f"model:{model}", "Materials": [f"material:{material}"]}
    if walk_in:
        renderer["WalkInState"] = walk_in
    return _obj("Look", [renderer])


def _dress_figures(mission, index):
    """The soldiers of a mission wear one of the three looks in one uniform; civilians vary one by one."""
    uniforms = list(UNIFORMS)
    shirts = list(SHIRTS)
    civilians = 0
    for child in mission.get("children", []):
        if child.get("template") == "Soldier":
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
    scene["assets"]["model"] = _models()
    scene["assets"]["material"].update({name: {"color": c} for name, c in {**UNIFORMS, **SHIRTS}.items()})
    # Five shop characters on the two player bodies, each in a colour of its own.
    for n, colour in enumerate(("player", "player_alt", "player_olive", "player_grey", "player_violet")):
        _add(_find(scene["objects"], f"PlayerRig/Char{n}"), _body(f"player_{n % 2}", colour))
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

    def box(self, name, material, f, s, width, height, depth, y=0.0, solid=False, turn=0.0):
        """A box `width` across the line of sight and `depth` along it, unless turned by `turn` degrees."""
        position, scale, yaw = self.at(f, s, y + height / 2), [width, height, depth], self.yaw + turn
        if solid:
            return _solid(name, material, position, scale, yaw)
        return _mesh(name, "box", material, position, scale, yaw)


def _vantage(frame):
    """The building the player stands on, with a parapet at the front edge."""
    return [frame.box("Vantage", "concrete", -2, 0, 12, ROOF, 10),
            _flat(frame.box("VantageRoof", "roof", -2, 0, 12.4, 0.3, 10.4, y=ROOF - 0.15)),
            frame.box("Parapet", "concrete", 3.1, 0, 12, 0.6, 0.3, y=ROOF)]


def _town(frame):
    """A street below the roof, a walled yard where the soldiers stand and buildings around it."""
    parts = [_flat(frame.box("Street", "street", 15, 0, 90, 0.05, 8, y=0.01)),
             _flat(frame.box("Yard", "yard", 27, 0, 30, 0.05, 16, y=0.01)),
             frame.box("YardBackWall", "wall", 35.2, 0, 30, 2.2, 0.4, solid=True),
             frame.box("YardLeftWall", "wall", 27, -15.2, 0.4, 2.2, 16, solid=True),
             frame.box("YardRightWall", "wall", 27, 15.2, 0.4, 2.2, 16, solid=True),
             frame.box("YardFrontWallL", "wall", 19.2, -9, 12, 1.0, 0.4, solid=True),
             frame.box("YardFrontWallR", "wall", 19.2, 9, 12, 1.0, 0.4, solid=True)]
    rows = [(-26, 10, 14), (-14, 12, 8), (0, 14, 11), (14, 10, 9), (26, 12, 13)]
    for i, (s, width, height) in enumerate(rows):
        parts.append(frame.box(f"Back{i}", ("brick", "plaster")[i % 2], 44, s, width, height, 12, solid=True))
    for i, (f, s, height) in enumerate([(3, -14, 9), (3, 14, 10), (27, -26, 8), (27, 26, 11), (-6, -24, 14)]):
        parts.append(frame.box(f"Side{i}", ("plaster", "brick", "concrete")[i % 3], f, s, 9, height, 10,
                               solid=True))
    for i, s in enumerate((-6, 6)):
        parts.append(frame.box(f"Crate{i}", "wall", 23, s, 1.2, 1.2, 1.2, solid=True))
    return parts


def _dress_places(scene, rows):
    """Every mission stands on the rooftop over open ground; the town missions have the town in front of it.
    Both are templates laid out with the spawn at their origin, the line of sight along +z."""
    origin = _Frame((0, 0), 0)
    # The ground holds up what falls apart; shots pass through it, as they did before it was solid.
    ground = [_flat(origin.box("Ground", "ground", 20, 0, 160, 0.02, 160, y=-0.02)),
              _obj("Earth", [{"type": "BoxCollider"}], layer=IGNORE_RAYCAST,
                   transform={"position": [0, -0.52, 20], "scale": [160, 1, 160]})]
    scene["templates"]["Rooftop"] = _obj("Rooftop", [], [*ground, *_vantage(origin)])
    scene["templates"]["Ground"] = _obj("Ground", [], ground)
    scene["templates"]["Town"] = _obj("Town", [], _town(origin))
    missions = _find(scene["objects"], "Missions")["children"]
    for mission, row in zip(missions, rows):
        at = {"position": [row.spawn[0], 0, row.spawn[1]], "rotation": [0, row.yaw, 0]}
        # A carrier mission's player rides a truck on the open ground, not a roof.
        place = "Ground" if row.carrier else "Rooftop"
        looks = [{"name": place, "template": place, "transform": at}, environment(row.place.name)]
        if row.place.streets:
            looks.append({"name": "Town", "template": "Town", "transform": at})
        _add(mission, _obj("Looks", [], looks))
        if any(row.groups):
            crate = _mesh("CrateLook", "box", "wall", [0, 0.5, 0], [1.2, 1.0, 1.2])
            _add(_find(mission["children"], "Extra"), crate)
    # The cars stand in the street of the town missions, which lie almost on top of each other; they
    # follow the second one's.
    towns = [row for row in rows if row.place.streets]
    frame = _Frame(towns[1].spawn, towns[1].yaw)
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
    clouds of the menu's sky drift; the shop gives that sky back when it closes."""
    camera = _find(scene["objects"], "MM_data/MM_Camera")
    camera["components"] += [{"type": "MM_Camera", "X_Min": -12, "X_Max": 12, "Rot": 0, "Tilt": 3},
                             {"type": "Water", "WaterMat": "material:sky", "Multiplier": 0.004}]
    _component(_find(scene["objects"], "GameManager"), "MyGameManager")["SkyBoxes"][0] = "material:sky"


def _dress_world(scene):
    scene["objects"].append(_obj("Environment", [
        {"type": "SceneEnvironment", "Skybox": "material:sky", "Fog": True, "FogColor": "#b8c8d8",
         "FogDensity": 0.006, "AmbientLight": "#6a6e78"}]))
    scene["objects"].append(_obj("Sun", [{"type": "Light", "Color": "#fff2d8", "Intensity": 1.0,
                                          "ShadowStrength": 0.65}],
                                 transform={"position": [0, 50, 0], "rotation": [50, 35, 0]}))


# Panels ---------------------------------------------------------------------------------------------------


def _rect(o, lo, hi, size=(0, 0), position=(0, 0), pivot=(0.5, 0.5)):
    _component(o, "RectTransform").update({"AnchorMin": list(lo), "AnchorMax": list(hi), "SizeDelta": list(size),
                                           "AnchoredPosition": list(position), "Pivot": list(pivot)})


def _colour(o, colour):
    _component(o, "Image")["Color"] = colour


def _label(name, value, size, colour="#ffffff", align="middle-center", lo=(0, 0), hi=(1, 1), dims=(0, 0),
           position=(0, 0)):
    return _obj(name, [{"type": "RectTransform", "AnchorMin": list(lo), "AnchorMax": list(hi),
                        "SizeDelta": list(dims), "AnchoredPosition": list(position)},
                       {"type": "Text", "Text": value, "FontSize": size, "Color": colour, "Alignment": align,
                        "RaycastTarget": False}])


def _call(operation, arg=None):
    call = {"target": MANAGER, "operation": operation}
    if arg is not None:
        call["arg"] = arg
    return call


def _button(name, caption, operation, colour, position, size=(360, 110), anchor=(0.5, 0.5), arg=None):
    return _obj(name, [{"type": "RectTransform", "AnchorMin": list(anchor), "AnchorMax": list(anchor),
                        "SizeDelta": list(size), "AnchoredPosition": list(position)},
                       {"type": "Image", "Color": colour},
                       {"type": "Button", "OnClick": [_call(operation, arg)]}],
                [_label("Label", caption, 56)])


def _text(o, size, colour, align="middle-center"):
    _component(o, "Text").update({"FontSize": size, "Color": colour, "Alignment": align})


def _dress_play_panel(canvas):
    panel = "Gp_Panel/"
    _rect(_find(canvas, panel + "MissionNoTxt"), (0, 1), (0, 1), (600, 80), (40, -30), (0, 1))
    _text(_find(canvas, panel + "MissionNoTxt"), 48, "#ffffff", "middle-left")
    _rect(_find(canvas, panel + "KillCounter"), (0, 0), (1, 1))
    counter = _find(canvas, panel + "KillCounter/KillCountBg")
    _rect(counter, (1, 1), (1, 1), (320, 100), (-40, -30), (1, 1))
    _colour(counter, "#000000a0")
    _rect(_find(canvas, panel + "KillCounter/KillCountBg/KillCountTxt"), (0, 0), (1, 1))
    _text(_find(canvas, panel + "KillCounter/KillCountBg/KillCountTxt"), 48, "#ffe060")
    # The scope view fills the screen's height; the small crosshair marks the aim point when not scoped.
    _rect(_find(canvas, panel + "CrossHair"), (0.5, 0.5), (0.5, 0.5), (1080, 1080))
    _rect(_find(canvas, panel + "CrossHairobj"), (0.5, 0.5), (0.5, 0.5), (48, 48))
    # The tap prompt: words under the aim point, no picture of its own.
    tap = _find(canvas, panel + "TapObj")
    _rect(tap, (0.5, 0.5), (0.5, 0.5), (700, 70), (0, -300))
    _colour(tap, "#00000000")
    _component(tap, "Image")["RaycastTarget"] = False
    _add(tap, _label("Label", "PRESS AND HOLD TO AIM", 40, "#ffffffc0"))
    _rect(_find(canvas, panel + "TapImg"), (0.5, 0), (0.5, 0), (300, 80), (0, 160))
    _colour(_find(canvas, panel + "TapImg"), "#ffffff40")
    setting = _find(canvas, panel + "SettingBtn")
    _colour(setting, "#10141ccc")
    _add(setting, _label("Label", "SETTINGS", 36))
    _rect(_find(canvas, panel + "HeadShotScoreTxt"), (0.5, 0.5), (0.5, 0.5), (800, 90), (0, 180))
    _text(_find(canvas, panel + "HeadShotScoreTxt"), 56, "#ffd040")
    _rect(_find(canvas, panel + "ScoreObj"), (0.5, 1), (0.5, 1), (360, 90), (0, -30), (0.5, 1))
    _colour(_find(canvas, panel + "ScoreObj"), "#000000a0")
    _rect(_find(canvas, panel + "ScoreObj/ScoreTxt"), (0, 0), (1, 1))
    _text(_find(canvas, panel + "ScoreObj/ScoreTxt"), 48, "#ffffff")
    _rect(_find(canvas, panel + "CrossBtn"), (1, 0), (1, 0), (160, 160), (-140, 140))
    _colour(_find(canvas, panel + "CrossBtn"), "#c04040c0")

    brief = _find(canvas, "M_AssignObj")
    _rect(brief, (0.5, 0.5), (0.5, 0.5), (1200, 520))
    _colour(brief, "#000000c0")
    _rect(_find(canvas, "M_AssignObj/MissionDesText"), (0, 0), (1, 1), (-80, -200), (0, 60))
    _text(_find(canvas, "M_AssignObj/MissionDesText"), 52, "#ffffff")
    start = _find(canvas, "M_AssignObj/M_PlayNow")
    _rect(start, (0.5, 0), (0.5, 0), (360, 100), (0, 90))
    _colour(start, "#3c8c3c")
    _add(start, _label("Label", "START", 52))


def _dress_results(canvas):
    complete = _find(canvas, "Result/completePanel")
    _rect(complete, (0.5, 0.5), (0.5, 0.5), (1300, 800))
    _colour(complete, "#1e3a24e8")
    _add(complete, _label("Heading", "MISSION COMPLETE", 88, "#a0ff90", lo=(0.5, 1), hi=(0.5, 1), dims=(1200, 130),
                          position=(0, -90)))
    for name, y in (("TotalScoreTxt", 140), ("BaseNameTxt", 60)):
        part = _find(canvas, "Result/completePanel/" + name)
        _rect(part, (0.5, 0.5), (0.5, 0.5), (1100, 80), (0, y))
        _text(part, 52, "#ffffff")
    for name, x in (("BossPreviewMcL", -380), ("BossPreviewMcR", 380)):
        _rect(_find(canvas, "Result/completePanel/" + name), (0.5, 0.5), (0.5, 0.5), (160, 160), (x, -60))
    _rect(_find(canvas, "Result/completePanel/Marks"), (0.5, 0.5), (0.5, 0.5), (900, 60), (0, -150))
    for i in range(5):
        mark = _find(canvas, f"Result/completePanel/Marks/Mark{i}")
        _rect(mark, (0.5, 0.5), (0.5, 0.5), (40, 40), (-400 + 200 * i, 0))
        _colour(mark, "#ffd040")
    _rect(_find(canvas, "Result/completePanel/ProgressionIcon"), (0.5, 0.5), (0.5, 0.5), (60, 60), (0, -150))

    for name, heading, colour in (("failPanel", "MISSION FAILED", "#4a1e1ee8"), ("YouDiedPanel", "YOU DIED", "#300c0ce8")):
        panel = _find(canvas, "Result/" + name)
        _rect(panel, (0.5, 0.5), (0.5, 0.5), (1300, 700))
        _colour(panel, colour)
        _add(panel, _label("Heading", heading, 96, "#ff9080", lo=(0.5, 0.5), hi=(0.5, 0.5), dims=(1200, 140),
                           position=(0, 140)))
        if name == "failPanel":
            _add(panel, _button("RetryBtn", "RETRY", "ResetMission", "#a05030", (220, -160)),
                 _button("HomeBtn", "HOME", "Home", "#505860", (-220, -160)))
        else:
            # A retry replays the stored mission, not the arena: zombie mode is left for the menu.
            _add(panel, _button("HomeBtn", "HOME", "Home", "#505860", (0, -160)))


def _dress_settings(canvas):
    """The settings panel over the middle of the screen: volume and music sliders, the vibration switch and
    its close button."""
    settings = _find(canvas, "Settings")
    _rect(settings, (0.5, 0.5), (0.5, 0.5), (620, 430), (0, 0), (0.5, 0.5))
    _colour(settings, "#10141cf0")
    close = _find(canvas, "Settings/CloseBtn")
    _colour(close, "#8c3c3c")
    _add(close, _label("Label", "CLOSE", 40))
    for name, caption, handler, y in (("SoundSlider", "SOUND", "OnClickSoundBtn", -140),
                                      ("MusicSlider", "MUSIC", "OnClickMusicBtn", -230)):
        slider = _find(canvas, f"Settings/{name}")
        _rect(slider, (0, 1), (0, 1), (340, 40), (240, y), (0, 0.5))
        _component(slider, "Slider")["OnValueChanged"] = [_call(handler)]
        slider.setdefault("components", []).append({"type": "Image", "Color": "#5a6a80"})
        _add(settings, _label(f"{caption.title()}Label", caption, 40, lo=(0, 1), hi=(0, 1), dims=(200, 60),
                              position=(130, y)))
    for name, colour in (("VibOn", "#3c8c3c"), ("VibOff", "#7a7a7a")):
        icon = _find(canvas, f"Settings/{name}")
        _rect(icon, (0, 0), (0, 0), (70, 70), (420, 80))
        _colour(icon, colour)
    _add(settings, _button("VibrationBtn", "VIBRATION", "OnClickVibration", "#2a3444", (-70, 80), size=(300, 70),
                           anchor=(0.5, 0)))
    cash = _find(canvas, "Settings/Cash")
    _rect(cash, (1, 0), (1, 0), (140, 70), (-20, 80), (1, 0.5))
    _text(cash, 40, "#f0d060", "middle-right")


def _dress_panels(scene):
    children = _find(scene["objects"], "Canvas")["children"]
    _dress_settings(children)
    _dress_play_panel(children)
    _dress_results(children)


def dress(scene, rows):
    """Gives the scene its looks; `rows` are the rows of the mission table, in the scene's order."""
    scene["assets"]["material"].update(materials())
    _dress_people(scene)
    _dress_places(scene, rows)
    _dress_world(scene)
    _dress_menu_view(scene)
    _dress_panels(scene)
