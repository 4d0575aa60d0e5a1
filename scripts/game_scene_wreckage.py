"""Vehicles, explosive props and static targets, for make_game_scene.py: the templates the mission table
copies (cars and jeeps that shots wear down and blow up, a helicopter, the truck the player rides in a
carrier mission, the finish line of an escort, barrels, radio masts, fuel tanks, a prisoner's cage and a
field that burns), their materials, and the prisoner's state machine.

A template's loose parts are children with kinematic rigid bodies and box colliders that are off until the
break-up, so that the pieces fall apart under physics. Riders of a vehicle sit on its seats: a rider's
vehicle is two levels above him, where a carrier mission looks for it when he dies.
"""
import math

from game_scene_effects import particles
from scene_objects import obj

BURNT = "material:burnt"
CAR_COLOURS = {"CarRed": "car_red", "CarWhite": "car_white", "CarBlue": "car_blue", "Jeep": "jeep"}
IGNORE_RAYCAST = 2
# Degrees a radio mast leans from the upright.
LEAN = 10


def materials():
    """Shared by the game and the tests' scene; the car colours are the game's looks, repeated here so that
    the fixture's vehicles have them too."""
    return {"burnt": {"color": "#1c1816"}, "jeep": {"color": "#5a6340"}, "truck": {"color": "#6b5a3a"},
            "heli": {"color": "#3c4a3c"}, "tyre": {"color": "#1a1a1a"}, "barrel": {"color": "#b02818"},
            "mast": {"color": "#a0a4a8"}, "tank": {"color": "#c8c0a0"}, "cage": {"color": "#4a4036"},
            "crop": {"color": "#c8b040"}, "flare": {"color": "#ff3020"}, "prisoner": {"color": "#c0a070"},
            "deck": {"color": "#4a4a40"}, "car_red": {"color": "#a02020"}, "car_white": {"color": "#d8d8d8"},
            "car_blue": {"color": "#204080"}, "glass": {"color": "#203040"}}


def controllers():
    """The prisoner stands until his task sets him running."""
    return {"prisoner": {
        "parameters": [{"name": "Run", "type": "trigger"}],
        "states": [{"name": "Idle", "clip": {"name": "idle", "length": 1, "loop": True}},
                   {"name": "Run", "clip": {"name": "run", "length": 0.6, "loop": True}}],
        "defaultState": "Idle",
        "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "Run", "mode": "trigger"}]}]}}


def _mesh(name, mesh, material, position, scale, components=(), rotation=(0, 0, 0), **extra):
    renderer = {"type": "MeshRenderer", "Mesh": f"mesh:{mesh}", "Materials": [f"material:{material}"]}
    return obj(name, [renderer, *components],
               transform={"position": list(position), "rotation": list(rotation), "scale": list(scale)}, **extra)


def _loose(name, mesh, material, position, scale, rotation=(0, 0, 0)):
    """A piece that comes loose: held by a kinematic body, its collider off until the break-up."""
    return _mesh(name, mesh, material, position, scale,
                 [{"type": "Rigidbody", "IsKinematic": True, "Mass": 1},
                  {"type": "BoxCollider", "enabled": False}], rotation)


def _smoke():
    return obj("Smoke", [particles("smoke")],
               active=False, transform={"position": [0, 1.2, 0]})


def _blast(size=1.6, at=(0, 0.8, 0)):
    return obj("Blast", [particles("explosion", StartSize=size)],
               active=False, transform={"position": list(at)})


def _mover(name, parts, **fields):
    """The vehicle's ObjectMoverAI; its Path comes with each copy, from the mission table's route."""
    return {"type": "ObjectMoverAI", "Explodables": [f"{name}/{p}" for p in parts],
            "OwnCols": [f"{name}#BoxCollider"], "SmokeParticle": f"{name}/Smoke",
            "ExplodeParticles": f"{name}/Blast", "BurntMat": BURNT, "CanRun": True, **fields}


def _riders(name, seats):
    """Seats with a soldier on each; the copy of `name` carries them."""
    return [obj(f"Seat{i}", [], [{"name": f"Rider{i}", "template": "Soldier",
                                  "transform": {"position": [0, 0, 0]}}],
                transform={"position": list(at)}) for i, at in enumerate(seats)]


def _car(name, colour, riders):
    """A car (or jeep) tagged "Car": body, cabin, wheels that spin, and a bonnet, two doors and a boot that
    come loose; a jeep has two riders."""
    parts = ["Bonnet", "DoorL", "DoorR", "Boot"]
    wheels = [f"Wheel{i}" for i in range(4)]
    mover = _mover(name, parts, Speed=4, HasTyres=True, Tyres=[f"{name}/{w}" for w in wheels],
                   BodyMesh=f"{name}/Body#MeshRenderer", ContainsEnemy=riders)
    children = [_mesh("Body", "box", colour, [0, 0.55, 0], [1.9, 0.7, 4.2]),
                _loose("Bonnet", "box", colour, [0, 0.97, 1.45], [1.8, 0.14, 1.2]),
                _loose("DoorL", "box", colour, [-0.99, 0.75, 0.1], [0.08, 0.6, 1.2]),
                _loose("DoorR", "box", colour, [0.99, 0.75, 0.1], [0.08, 0.6, 1.2]),
                _loose("Boot", "box", colour, [0, 0.97, -1.6], [1.8, 0.14, 0.9]),
                _smoke(), _blast()]
    if not riders:
        children.append(_mesh("Cabin", "box", "glass", [0, 1.25, -0.2], [1.7, 0.7, 2.2]))
    for i, (x, z) in enumerate([(-0.95, 1.3), (0.95, 1.3), (-0.95, -1.3), (0.95, -1.3)]):
        children.append(_mesh(f"Wheel{i}", "cylinder", "tyre", [x, 0.35, z], [0.7, 0.25, 0.7],
                              rotation=(0, 0, 90)))
    if riders:
        children += _riders(name, [(0.45, 0.9, -0.3), (-0.45, 0.9, -0.9)])
    return obj(name, [{"type": "BoxCollider", "Center": [0, 0.7, 0], "Size": [1.9, 1.4, 4.2]}, mover],
               children, tag="Car")


def _helicopter(name):
    """A helicopter tagged "Car": cabin, tail, skids and rotor all come loose, so that the whole of it falls;
    shot down it counts as a kill."""
    parts = ["Cabin", "Tail", "Skids", "Rotor"]
    mover = _mover(name, parts, Speed=6, IsHeli=True, Tyres=[f"{name}/Rotor"], BodyMesh=f"{name}/Cabin#MeshRenderer")
    children = [_loose("Cabin", "sphere", "heli", [0, 0, 0], [2.2, 1.8, 3.4]),
                _loose("Tail", "box", "heli", [0, 0.3, -3.2], [0.35, 0.4, 3.4]),
                _loose("Skids", "box", "tyre", [0, -1.1, 0], [1.8, 0.1, 2.8]),
                _loose("Rotor", "box", "tyre", [0, 1.05, 0], [7.5, 0.06, 0.3]),
                _smoke(), _blast(2.4, (0, 0, 0))]
    return obj(name, [{"type": "BoxCollider", "Center": [0, 0, -1.2], "Size": [2.2, 1.8, 6.5]}, mover], children,
               tag="Car")


def _carrier(name):
    """The truck the player rides in a carrier mission, the spawn point on its deck. It drives without
    turning (back and forth along its route), and its looks are on the layer that shots pass through."""
    mover = {"type": "ObjectMoverAI", "Speed": 1.5, "CanRun": True, "FreezeRot": True, "HasTyres": True,
             "Tyres": [f"{name}/Wheel{i}" for i in range(6)]}
    # The cab is behind the player, so that the open deck ahead leaves the view clear.
    children = [_mesh("Deck", "box", "deck", [0, 1.2, 0.8], [2.6, 0.3, 5.0], layer=IGNORE_RAYCAST),
                _mesh("Cab", "box", "truck", [0, 1.6, -2.6], [2.5, 1.9, 1.8], layer=IGNORE_RAYCAST),
                obj("Spawn", transform={"position": [0, 1.35, 1.2]})]
    for i, (x, z) in enumerate([(-1.2, 2.4), (1.2, 2.4), (-1.2, -0.6), (1.2, -0.6), (-1.2, -2.4), (1.2, -2.4)]):
        children.append(_mesh(f"Wheel{i}", "cylinder", "tyre", [x, 0.5, z], [1.0, 0.3, 1.0], rotation=(0, 0, 90),
                              layer=IGNORE_RAYCAST))
    return obj(name, [mover], children)


def _finish(name):
    """The end of an escort's road: a volume tagged "Finish" and a gate to show it."""
    return obj(name, [{"type": "BoxCollider", "IsTrigger": True, "Center": [0, 1.5, 0], "Size": [8, 3, 2]}],
               [_mesh("PostL", "box", "mast", [-4, 1.5, 0], [0.3, 3, 0.3]),
                _mesh("PostR", "box", "mast", [4, 1.5, 0], [0.3, 3, 0.3]),
                _mesh("Bar", "box", "flare", [0, 3, 0], [8.3, 0.25, 0.25])], tag="Finish")


def _barrel(name):
    """An explosive barrel tagged "Exploder": shot, it throws loose bodies and kills the figures within 5."""
    return obj(name, [{"type": "MeshRenderer", "Mesh": "mesh:cylinder", "Materials": ["material:barrel"]},
                      {"type": "BoxCollider", "Size": [1, 2, 1]},
                      {"type": "Exploded", "Exp": f"{name}/Blast", "BurntMat": BURNT, "radius": 5, "power": 10}],
               [_blast(2.0, (0, 0.5, 0))], tag="Exploder", transform={"scale": [0.8, 0.55, 0.8]})


def _static(name, pieces, flare_at):
    """A target tagged "SEnemy" of stacked pieces. A copy names its mini task or linked soldier with `set`."""
    enemy = {"type": "StaticEnemy", "BC": [f"{name}/{p['name']}#BoxCollider" for p in pieces],
             "OwnCollider": f"{name}#BoxCollider", "flare": f"{name}/Flare"}
    height = max(p["transform"]["position"][1] + p["transform"]["scale"][1] / 2 for p in pieces)
    # Wide enough for a leaning mast's top as well as its foot.
    width = max(max(p["transform"]["scale"][0], p["transform"]["scale"][2]) + 2 * abs(p["transform"]["position"][0])
                for p in pieces)
    flare = _mesh("Flare", "sphere", "flare", flare_at, [0.35, 0.35, 0.35])
    return obj(name, [{"type": "BoxCollider", "Center": [0, height / 2, 0], "Size": [width, height, width]}, enemy],
               [*pieces, flare], tag="SEnemy")


def _radio_mast(name):
    # The mast leans, so that the freed sections topple instead of settling in a column.
    lean = math.radians(LEAN)

    def along(height):
        return [round(math.sin(lean) * height, 3), round(math.cos(lean) * height, 3), 0]

    pieces = [_loose(f"Section{i}", "box", "mast", along(1 + 2 * i), [0.5, 2, 0.5], rotation=(0, 0, -LEAN))
              for i in range(4)]
    dish = along(7.4)
    pieces.append(_loose("Dish", "box", "mast", [dish[0], dish[1], 0.35], [0.9, 0.9, 0.2], rotation=(0, 0, -LEAN)))
    top = along(8.2)
    return _static(name, pieces, top)


def _fuel_tank(name):
    pieces = [_loose(f"Ring{i}", "cylinder", "tank", [0.3 * i, 0.5 + i, 0], [2.6, 0.5, 2.6], rotation=(0, 0, -4 * i))
              for i in range(3)]
    pieces.append(_loose("Lid", "box", "tank", [0, 3.1, 0], [1.8, 0.2, 1.8]))
    return _static(name, pieces, [0, 3.5, 0])


def _fuel_drum(name):
    """A drum beside a field: shot, it sets the field alight (the copy names the field's task)."""
    pieces = [_loose(f"Hoop{i}", "cylinder", "barrel", [0, 0.25 + 0.5 * i, 0], [0.9, 0.25, 0.9]) for i in range(2)]
    return _static(name, pieces, [0, 1.3, 0])


def _cage(name):
    """The lock of a prisoner's cage: its bars fall apart (the copy names the prisoner's task)."""
    pieces = [_loose(f"Bar{i}", "box", "cage", [-0.9 + 0.6 * i, 1.1, 1.2], [0.1, 2.2, 0.1]) for i in range(4)]
    pieces.append(_loose("Top", "box", "cage", [0, 2.3, 0], [2.4, 0.15, 2.4]))
    return _static(name, pieces, [0, 2.6, 1.2])


def _prisoner(name):
    """A prisoner who runs off to his goal and vanishes there; a copy names the goal with `set`."""
    return obj(name, [{"type": "Animator", "Controller": "controller:prisoner"},
                      {"type": "TaskMini", "isPrisoner": True, "anim": f"{name}#Animator"}],
               [_mesh("Look", "capsule", "prisoner", [0, 0.8, 0], [0.55, 0.55, 0.45])])


def _field(name, rows=4):
    """A field of crops that burns: the crops turn burnt and the fire shows."""
    crops = [_mesh(f"Crop{r}", "box", "crop", [0, 0.4, r * 2.5], [10, 0.8, 1.2]) for r in range(rows)]
    # Flames along every row, three to a row.
    flames = [obj(f"Flame{r}{k}", [particles("flames")],
                  transform={"position": [-3.5 + 3.5 * k, 0.8, r * 2.5]}) for r in range(rows) for k in range(3)]
    fire = obj("Fire", [], flames, active=False)
    task = {"type": "TaskMini", "Harvest": True,
            "MeshesToBurn": [f"{name}/Crop{r}#MeshRenderer" for r in range(rows)],
            "ExtraThings": f"{name}/Fire", "BurntMats": BURNT}
    return obj(name, [task], [*crops, fire])


def _shed(name):
    """Where a freed prisoner runs to: a lean-to without colliders."""
    return obj(name, [], [_mesh("Roof", "box", "cage", [0, 2.2, 0], [3, 0.15, 2.5], rotation=(8, 0, 0)),
                          _mesh("Back", "box", "cage", [0, 1.1, -1.2], [3, 2.2, 0.15])])


def templates():
    made = {name: _car(name, colour, riders=name == "Jeep") for name, colour in CAR_COLOURS.items()}
    made.update({"Helicopter": _helicopter("Helicopter"), "Carrier": _carrier("Carrier"),
                 "FinishLine": _finish("FinishLine"), "Barrel": _barrel("Barrel"),
                 "RadioMast": _radio_mast("RadioMast"), "FuelTank": _fuel_tank("FuelTank"),
                 "FuelDrum": _fuel_drum("FuelDrum"), "Cage": _cage("Cage"), "Prisoner": _prisoner("Prisoner"),
                 "Shed": _shed("Shed"),
                 "Field": _field("Field")})
    return made
