"""The free-play arenas of the game scene, for make_game_scene.py: each arena row of game_missions.py as an arena
object with its LevelData, and the templates they use: the practice target, the prisoner, three zombies, the
skeleton of a blast kill and the power-up that kills hand out; with the state machines of zombies, targets
and prisoners.

The fixture's templates carry no look; `looks` adds the meshes (and the zombies' gait) for the game. Every
function returns plain scene-file data; make_game_scene.py places it.
"""
import game_scene_places as places
from game_missions import ARENAS, PRACTICE, PRISONER_ZOMBIES, RIFLE_ZOMBIES
# The state machines are written with the same helpers as the fighters'.
from game_scene_fighters import _go, _state, _when
from scene_objects import obj

ZOMBIES = 3
IGNORE_RAYCAST = 2


def _mesh(name, mesh, material, position, scale, rotation=(0, 0, 0)):
    return obj(name, [{"type": "MeshRenderer", "Mesh": f"mesh:{mesh}", "Materials": [f"material:{material}"]}],
               transform={"position": list(position), "rotation": list(rotation), "scale": list(scale)})


def controllers():
    """The zombie (one bite per 1.5 s of its attack loop), the practice target and the prisoner."""
    zombie = {
        "parameters": [{"name": "Shoot", "type": "bool"}, {"name": "GotHit", "type": "trigger"},
                       {"name": "DeadNo", "type": "int"}, {"name": "Dance", "type": "trigger"}],
        "states": [_state("Walk", 1.2, True), _state("Attack", 1.5, True, [(0.9, "HitPLayer")]),
                   _state("Hit", 0.4), _state("Dance", 2, True)] +
                  [_state(f"Dead{n}", 1.0 + 0.2 * n) for n in (1, 2, 3)],
        "defaultState": "Walk",
        "transitions": [_go("*", f"Dead{n}", _when("DeadNo", "equals", n)) for n in (1, 2, 3)] +
                       [_go("*", "Dance", _when("Dance", "trigger")), _go("*", "Hit", _when("GotHit", "trigger")),
                        _go("Walk", "Attack", _when("Shoot", "true")),
                        _go("Hit", "Attack", _when("Shoot", "true"), exit_time=1),
                        _go("Hit", "Walk", _when("Shoot", "false"), exit_time=1)],
    }
    target = {
        "parameters": [{"name": "HeadHit", "type": "trigger"}],
        "states": [_state("Up", 1, True), _state("Hit", 0.6)],
        "defaultState": "Up",
        "transitions": [_go("Up", "Hit", _when("HeadHit", "trigger")), _go("Hit", "Up", exit_time=1)],
    }
    prisoner = {
        "parameters": [{"name": "Dead", "type": "bool"}],
        "states": [_state("Alive", 2, True), _state("Dead", 1)],
        "defaultState": "Alive",
        "transitions": [_go("Alive", "Dead", _when("Dead", "true")), _go("Dead", "Alive", _when("Dead", "false"))],
    }
    return {"zombie": zombie, "practice_target": target, "zombie_prisoner": prisoner}


COLOURS = {
    "zombie_skin0": "#7a9a5a", "zombie_skin1": "#8a9aa0", "zombie_skin2": "#b0b890", "zombie_eyes": "#ff3020",
    "zombie_rags0": "#4a3a2a", "zombie_rags1": "#3a3a50", "zombie_rags2": "#603030",
    "bone": "#e8e0c8", "target_board": "#f0f0e8", "target_ring": "#c02020", "target_post": "#6a5030",
    "prisoner_suit": "#e07020", "prisoner_skin": "#d0a080", "powerup": "#30d060",
}


def materials():
    """The arenas' colours (zombie mode's sky is the manager's second, which the shop shares)."""
    return {name: {"color": colour} for name, colour in COLOURS.items()}


# Zombies ---------------------------------------------------------------------------------------------------

# Three builds: a hunched walker, a tall one and a heavy one; (height of the head, body scale, lean forward).
BUILDS = [(1.45, [0.6, 0.5, 0.55], 25), (1.85, [0.5, 0.65, 0.4], 5), (1.6, [0.85, 0.55, 0.7], 12)]


def _zombie_look(n, name, head_y, body, lean):
    skin, rags = f"zombie_skin{n}", f"zombie_rags{n}"
    shoulder, hip = head_y - 0.3, 0.75
    # Arms reach out in front from the shoulder, legs hang from the hip: the gait turns them at the joint.
    arms = [obj(side, [], [_mesh("Mesh", "box", skin, [0, 0, 0.35], [0.14, 0.14, 0.7])],
                transform={"position": [x, shoulder, 0.1]}) for side, x in (("ArmL", -0.33), ("ArmR", 0.33))]
    legs = [obj(side, [], [_mesh("Mesh", "box", rags, [0, -hip / 2, 0], [0.2, hip, 0.2])],
                transform={"position": [x, hip, 0]}) for side, x in (("LegL", -0.15), ("LegR", 0.15))]
    look = obj("Look", [], [
        _mesh("BodyLook", "capsule", rags, [0, (shoulder + hip) / 2 + 0.1, 0.05], body, (lean, 0, 0)),
        _mesh("HeadLook", "sphere", skin, [0, head_y, 0.12], [0.42, 0.46, 0.42]),
        _mesh("Eyes", "box", "zombie_eyes", [0, head_y + 0.05, 0.32], [0.26, 0.06, 0.04]),
        *arms, *legs])
    gait = {"type": "ZombieGait", "Anim": f"{name}#Animator", "Look": f"{name}/Look",
            "ArmL": f"{name}/Look/ArmL", "ArmR": f"{name}/Look/ArmR",
            "LegL": f"{name}/Look/LegL", "LegR": f"{name}/Look/LegR"}
    return look, gait


def _zombie(n, looks):
    """Zombie n: template n of the manager's list, going for prisoner n in the prisoner form. No rigid body, so
    that a shot finds the zone it hit."""
    name = f"Zombie{n}"
    head_y, body, lean = BUILDS[n]
    components = [{"type": "Animator", "Controller": "controller:zombie"},
                  {"type": "Zombie", "MyIndex": n, "CanRun": True, "Anim": f"{name}#Animator"}]
    children = [
        obj("Head", [{"type": "SphereCollider", "Radius": 0.25},
                     {"type": "HitPartZombie", "AC": f"{name}#Zombie", "IsHead": True}],
            tag="ZombieHit", transform={"position": [0, head_y, 0.1]}),
        obj("Body", [{"type": "CapsuleCollider", "Center": [0, 0, 0], "Radius": 0.35, "Height": head_y - 0.2},
                     {"type": "HitPartZombie", "AC": f"{name}#Zombie", "IsHead": False}],
            tag="ZombieHit", transform={"position": [0, round((head_y - 0.2) / 2, 3), 0]}),
    ]
    if looks:
        look, gait = _zombie_look(n, name, head_y, body, lean)
        children.append(look)
        components.append(gait)
    return obj(name, components, children)


def _target(looks):
    """A pop-up board with a head disc above it, facing the shooter."""
    children = [
        obj("Head", [{"type": "SphereCollider", "Radius": 0.3},
                     {"type": "TargetHitPart", "IsHead": True, "TT": "PracticeTarget#TrainingTarget"}],
            tag="PracticeTarget", transform={"position": [0, 2.1, 0]}),
        obj("Body", [{"type": "BoxCollider", "Size": [1.0, 1.3, 0.12]},
                     {"type": "TargetHitPart", "IsHead": False, "TT": "PracticeTarget#TrainingTarget"}],
            tag="PracticeTarget", transform={"position": [0, 1.15, 0]}),
    ]
    components = [{"type": "Animator", "Controller": "controller:practice_target"},
                  {"type": "TrainingTarget", "Anim": "PracticeTarget#Animator"}]
    if looks:
        # The board tips back, away from the shooter, while the hit plays.
        children.append(obj("Look", [], [
            _mesh("Board", "box", "target_board", [0, 1.15, -0.02], [1.0, 1.3, 0.1]),
            _mesh("Ring", "box", "target_ring", [0, 1.25, 0.04], [0.4, 0.4, 0.02]),
            _mesh("Disc", "sphere", "target_ring", [0, 2.1, 0], [0.6, 0.6, 0.12]),
            _mesh("Post", "box", "target_post", [0, 0.25, -0.06], [0.12, 0.5, 0.12])]))
        components.append({"type": "StatePose", "Anim": "PracticeTarget#Animator", "Pivot": "PracticeTarget/Look",
                           "State": "Hit", "Angle": -80, "Ease": 0.15})
    return obj("PracticeTarget", components, children)


def _prisoner(looks):
    """A prisoner in orange tied to a stake; dead, the body slumps to the ground beside it."""
    components = [{"type": "Animator", "Controller": "controller:zombie_prisoner"},
                  {"type": "PrisonerInZombie", "Anim": "ZombiePrisoner#Animator"}]
    children = []
    if looks:
        children = [obj("Look", [], [_mesh("BodyLook", "capsule", "prisoner_suit", [0, 0.8, 0], [0.6, 0.55, 0.45]),
                                     _mesh("HeadLook", "sphere", "prisoner_skin", [0, 1.7, 0], [0.4, 0.4, 0.4])]),
                    _mesh("Stake", "box", "target_post", [0, 1.1, -0.35], [0.2, 2.2, 0.2])]
        components.append({"type": "StatePose", "Anim": "ZombiePrisoner#Animator", "Pivot": "ZombiePrisoner/Look",
                           "State": "Dead", "Angle": 85, "Ease": 0.6})
    return obj("ZombiePrisoner", components, children)


def _power_up(looks):
    """A glowing ball that heals the rifleman or revives the prisoners when shot; gone 2 s later."""
    components = [{"type": "SphereCollider", "Center": [0, 1, 0], "Radius": 0.45},
                  {"type": "Exploded", "Exp": "PickUpPowerUp/Glow", "BurntMat": "material:powerup",
                   "JustPowerUp": True}]
    if looks:
        # On the prop's own object, so that the shot power-up hides it.
        components.insert(0, {"type": "MeshRenderer", "Mesh": "mesh:sphere", "Materials": ["material:powerup"]})
    glow = obj("Glow", [{"type": "ParticleSystem", "Duration": 1, "Looping": False, "BurstCount": 40,
                         "EmissionRate": 0, "StartLifetime": 0.8, "StartSpeed": 3, "StartSize": 0.4,
                         "StartColor": "#60ff90"}], active=False, transform={"position": [0, 1, 0]})
    return obj("PickUpPowerUp", components, [glow], tag="Exploder")


def templates(looks):
    """Zombies, the practice target, the prisoner, the skeleton and the power-up (the explosive barrels that
    kills hand out are the props' own `Barrel`)."""
    made = {f"Zombie{n}": _zombie(n, looks) for n in range(ZOMBIES)}
    made["PracticeTarget"] = _target(looks)
    made["ZombiePrisoner"] = _prisoner(looks)
    bones = [_mesh("Skull", "sphere", "bone", [0, 1.6, 0], [0.35, 0.4, 0.35]),
             _mesh("Ribs", "box", "bone", [0, 1.1, 0], [0.45, 0.6, 0.25]),
             _mesh("Spine", "box", "bone", [0, 0.6, 0], [0.1, 0.5, 0.1])] if looks else []
    made["Skeleton"] = obj("Skeleton", [{"type": "Rigidbody", "Mass": 1},
                                        {"type": "BoxCollider", "Size": [0.5, 1.8, 0.4], "Center": [0, 0.9, 0]},
                                        {"type": "FlyMe", "Rb": "Skeleton#Rigidbody"}],
                           bones, layer=IGNORE_RAYCAST)
    made["PickUpPowerUp"] = _power_up(looks)
    return made


# Arenas ----------------------------------------------------------------------------------------------------


def _at(a, point):
    ahead, side = point
    return [round(a.spawn[0] + side, 3), 0, round(a.spawn[1] + ahead, 3)]


def _points(a, prefix, points):
    return [obj(f"{prefix}{i}", transform={"position": _at(a, p)}) for i, p in enumerate(points)]


def _scenery(a):
    """The arena's place (game_scene_places.py) at its spawn on the ground, and its sky, fog and light."""
    at = {"position": [a.spawn[0], 0, a.spawn[1]], "rotation": [0, 0, 0]}
    return [{"name": "Place", "template": places.arena_place(a)["name"], "transform": at},
            places.arena_environment(a.name)]


def arena(a, looks):
    """The arena object of row `a`, inactive until it is chosen."""
    base = f"Arenas/{a.name}"
    record = {"type": "LevelData", "PlayerSpawnPoint": f"{base}/Spawn", "CamTargetPos": f"{base}/Spawn",
              "PWMD": {"NxtStepPos": [f"{base}/PickUp{i}" for i in range(len(a.pickups))],
                       "Enemies": [f"{base}/Prisoner{i}" for i in range(len(a.prisoners))]}}
    if a.kind == RIFLE_ZOMBIES:
        record["IsRiffle"] = True
    if a.kind in (RIFLE_ZOMBIES, PRISONER_ZOMBIES):
        record["IsZombieMode"] = True
    spawn = obj("Spawn", transform={"position": [a.spawn[0], a.height, a.spawn[1]], "rotation": [0, 0, 0]})
    children = [spawn]
    if a.kind == PRACTICE:
        record["Targets"] = [f"{base}/Target{i}" for i in range(len(a.points))]
        children += [{"name": f"Target{i}", "template": "PracticeTarget", "active": False,
                      "transform": {"position": _at(a, p), "rotation": [0, 180, 0]}} for i, p in enumerate(a.points)]
    else:
        record["Targets"] = [f"{base}/SpawnPoint{i}" for i in range(len(a.points))]
        children += _points(a, "SpawnPoint", a.points) + _points(a, "PickUp", a.pickups)
        children += [{"name": f"Prisoner{i}", "template": "ZombiePrisoner",
                      "transform": {"position": _at(a, p), "rotation": [0, 180, 0]}} for i, p in enumerate(a.prisoners)]
    if looks:
        children.append(obj("Looks", [], _scenery(a)))
    return obj(a.name, [record], children, active=False)


def arenas(looks):
    return obj("Arenas", [], [arena(a, looks) for a in ARENAS])


def manager_fields():
    return {
        "PracticeModes": [f"Arenas/{a.name}" for a in ARENAS],
        "ZombiePrefabs": [f"template:Zombie{n}" for n in range(ZOMBIES)],
        "SkeletonPrefab": "template:Skeleton",
        "ExplosivePrafab": "template:Barrel", "PowerupPrefab": "template:PickUpPowerUp",
    }
