"""The fighting parts of the game scene, for make_game_scene.py: the player characters and the rifle rig with
their weapons and state machines, the soldiers and civilians that the missions place, the enemy bullets, and
the damage read-outs of the in-mission panel.

Every function returns plain scene-file data; make_game_scene.py places it.
"""
import math

from game_scene_effects import particles
from scene_objects import obj as _obj

# Weapon list of a character: the shop's first two guns, the bow, the crossbow, the shop's third gun.
# Shop guns 2 and up come after the bow and the crossbow.
WEAPONS = [("Gun0", 20), ("Gun1", 15), ("Bow", 30), ("CrossBow", 25), ("Gun2", 10), ("Gun3", 9), ("Gun4", 8)]
RIFLES = ["Rifle0", "Rifle1", "Rifle2", "Rifle3", "Rifle4"]
ARMS = ["#c08060", "#604030", "#a07050", "#805838", "#d0a078"]
BULLETS = [("EnemyBullet0", 15), ("EnemyBullet1", 18), ("EnemyBolt", 20)]
# The player's colliders and the enemy bullets ignore the player's own shot ray.
IGNORE_RAYCAST = 2


def _state(name, length, loop=False, events=()):
    return {"name": name, "clip": {"name": name.lower(), "length": length, "loop": loop,
                                   "events": [{"time": t, "operation": op} for t, op in events]}}


def _when(parameter, mode, value=None):
    c = {"parameter": parameter, "mode": mode}
    if value is not None:
        c["value"] = value
    return c


def _go(source, target, *conditions, exit_time=None):
    t = {"from": source, "to": target, "conditions": list(conditions)}
    if exit_time is not None:
        t["exitTime"] = exit_time
    return t


def _params(*pairs):
    return [{"name": n, "type": t} for n, t in pairs]


PLAYER_PARAMETERS = _params(("Shot", "trigger"), ("Walking", "bool"), ("GotHit", "trigger"),
                            ("Dead", "trigger"), ("Shoot", "bool"))


def controllers():
    """The state machines: sniper and bow characters, the rifle rig, the soldiers."""
    sniper = {
        "parameters": PLAYER_PARAMETERS,
        "states": [_state("Idle", 2, True), _state("Walk", 1, True, [(0.5, "PlayFootSteps")]),
                   _state("Fire", 0.8, False, [(0.0, "PlayGunShot"), (0.4, "PlayGunReload")]),
                   _state("Hit", 0.4), _state("Dead", 1)],
        "defaultState": "Idle",
        "transitions": [_go("*", "Dead", _when("Dead", "trigger")), _go("*", "Hit", _when("GotHit", "trigger")),
                        _go("Idle", "Fire", _when("Shot", "trigger")), _go("Idle", "Walk", _when("Walking", "true")),
                        _go("Walk", "Idle", _when("Walking", "false")), _go("Fire", "Idle", exit_time=1),
                        _go("Hit", "Idle", exit_time=1)],
    }
    bow = {
        "parameters": PLAYER_PARAMETERS,
        "states": [_state("Idle", 2, True, [(0.0, "ActiveArrow")]), _state("Walk", 1, True, [(0.5, "PlayFootSteps")]),
                   _state("Fire", 1, False, [(0.0, "PlayArrowSound"), (0.0, "DeActiveArrow"), (0.8, "ActiveArrow")]),
                   _state("Hit", 0.4), _state("Dead", 1)],
        "defaultState": "Idle",
        "transitions": [_go("*", "Dead", _when("Dead", "trigger")), _go("*", "Hit", _when("GotHit", "trigger")),
                        _go("Idle", "Fire", _when("Shot", "trigger")), _go("Idle", "Walk", _when("Walking", "true")),
                        _go("Walk", "Idle", _when("Walking", "false")), _go("Fire", "Idle", exit_time=1),
                        _go("Hit", "Idle", exit_time=1)],
    }
    rifle = {
        "parameters": _params(("Shot", "bool"), ("Reload", "trigger")),
        "states": [_state("Idle", 1, True), _state("Fire", 0.12, True, [(0.06, "ShootBullet")]),
                   _state("Reload", 1.5, False, [(0.3, "ActiveMag"), (1.2, "DeActiveMag")])],
        "defaultState": "Idle",
        "transitions": [_go("*", "Reload", _when("Reload", "trigger")), _go("Idle", "Fire", _when("Shot", "true")),
                        _go("Fire", "Idle", _when("Shot", "false")), _go("Reload", "Idle", exit_time=1)],
    }
    soldier = {
        "parameters": _params(("Shoot", "bool"), ("Dance", "trigger"), ("GotHit", "trigger"), ("DeadNo", "int")),
        "states": [_state("Idle", 2, True), _state("Shoot", 1.2, True, [(0.6, "PlayGunShot")]),
                   _state("Hit", 0.5), _state("Dance", 2, True)] +
                  [_state(f"Dead{n}", 1.0, False, [(1.0, "ResetTrigger")]) for n in (1, 2, 3)],
        "defaultState": "Idle",
        "transitions": [_go("*", f"Dead{n}", _when("DeadNo", "equals", n)) for n in (1, 2, 3)] +
                       [_go("*", "Dance", _when("Dance", "trigger")), _go("*", "Hit", _when("GotHit", "trigger")),
                        _go("Idle", "Shoot", _when("Shoot", "true")), _go("Shoot", "Idle", _when("Shoot", "false")),
                        _go("Hit", "Shoot", _when("Shoot", "true"), exit_time=1),
                        _go("Hit", "Idle", _when("Shoot", "false"), exit_time=1)],
    }
    # A civilian's "Shoot" is a reaction pose: the same machine without the shot.
    civilian = dict(soldier, states=[_state("Shoot", 1.2, True) if st["name"] == "Shoot" else st
                                     for st in soldier["states"]])
    # An escaping boss's "Shoot" is his run, with no shot in it either.
    return {"sniper": sniper, "bow": bow, "rifle": rifle, "soldier": soldier, "civilian": civilian,
            "runner": civilian}


def clips(clip):
    return {"reload": clip(0.5), "bow_release": clip(0.2), "rifle_shot": clip(0.1), "footstep": clip(0.1)}


def materials():
    return {f"arms{n}": {"color": colour} for n, colour in enumerate(ARMS)}


def templates():
    """The enemy bullets, their muzzle flash and their impact; a soldier and a civilian."""
    made = {
        "MuzzleFlash": _obj("MuzzleFlash", [particles("muzzle", Duration=0.1)]),
        "BulletImpact": _obj("BulletImpact", [particles("dust", BurstCount=8, Duration=0.5)]),
    }
    # The figures that the missions place, and that code places too, as the enemy-fire benchmark does.
    made["Soldier"] = _figure("Soldier", shooter=True)
    made["Civilian"] = _figure("Civilian", shooter=False)
    for name, speed in BULLETS:
        made[name] = _obj(name, [
            {"type": "Rigidbody", "Mass": 0.05, "UseGravity": False},
            {"type": "SphereCollider", "Radius": 0.08},
            {"type": "ProjectileMover", "speed": speed, "hitOffset": 0.05, "flash": "template:MuzzleFlash",
             "hit": "template:BulletImpact", "Detached": [f"{name}/Trail"]},
        ], [_obj("Trail", [particles("tracer", RateOverDistance=8, StartLifetime=0.12)])], layer=IGNORE_RAYCAST)
    return made


def character(n):
    """A selectable player character: weapons in the fixed order, a shadow, the collider bullets strike."""
    guns = [_obj(name, [], [_obj("Muzzle", [particles("muzzle")], active=False),
                            _obj("SpawnPoint", transform={"position": [0, 1.5, 0.6]})], active=False)
            for name, _ in WEAPONS]
    base = f"PlayerRig/Char{n}"
    records = [{"GunObj": f"{base}/Guns/{name}", "Muzzle": f"{base}/Guns/{name}/Muzzle",
                "SpawnPoint": f"{base}/Guns/{name}/SpawnPoint", "MinFov": fov,
                "GunShotClip": "clip:bow_release" if name in ("Bow", "CrossBow") else "clip:shot",
                "ReloadClip": "clip:reload"} for name, fov in WEAPONS]
    return _obj(f"Char{n}", [
        {"type": "Animator"},
        {"type": "PlayerController", "Anim": f"{base}#Animator", "Shadow": f"{base}/Shadow", "GD_Obj": records},
        {"type": "CapsuleCollider", "Center": [0, 1, 0], "Radius": 0.4, "Height": 1.8},
    ], [_obj("Shadow"), _obj("Guns", [], guns)], active=False, tag="Player", layer=IGNORE_RAYCAST)


def player_rig_extras():
    """Points the enemy bullets aim at (one on the character's chest, one wide of it) and the blood effect."""
    return [_obj("EnemyTargets", [], [_obj("Chest", transform={"position": [0, 1.2, 1]}),
                                      _obj("Wide", transform={"position": [2.5, 1.2, 1]})]),
            _obj("BloodDrip", [particles("blood", BurstCount=10)], active=False)]


# Where the rifle rig's pivot sits from the spot where the character stands (the unscoped orbit camera's eye is
# 1.7 up and 3 behind it); the model turned about its shoulders, which stand this high on it, so that the
# rifle points at the crosshair; the rifle's muzzle from the pivot.
RIFLE_PIVOT = (0.3, 1.42, -2.2)
RIFLE_SHOULDERS = 1.35
RIFLE_MODEL_TURN = (20.0, -7.0)
RIFLE_MUZZLE = (-0.1, -0.1, 0.9)


def _turned_about_shoulders():
    """The model's transform under the pivot: its shoulders stay on the pivot while it turns."""
    pitch, yaw = (math.radians(a) for a in RIFLE_MODEL_TURN)
    h = RIFLE_SHOULDERS
    shoulders = (h * math.sin(pitch) * math.sin(yaw), h * math.cos(pitch), h * math.sin(pitch) * math.cos(yaw))
    return {"position": [round(-c, 4) for c in shoulders], "rotation": [*RIFLE_MODEL_TURN, 0]}


def rifle_rig():
    """The first-person rifle rig: arms, a rifle for each shop gun, the reload magazine, the collider bullets strike.
    It rides in the player rig, its pivot at the shoulder just ahead of and below the camera's eye, so that the
    arms and rifle fill the lower right of the view; its body stands where the character would, so the
    soldiers' aim points find it (`stand_rifle_rig`)."""
    rifles = [_obj(name, [], [_obj("Muzzle", [particles("muzzle")], active=False,
                                   transform={"position": list(RIFLE_MUZZLE)})], active=False)
              for name in RIFLES]
    records = [{"GunObj": f"PlayerRig/RiffleGun/Guns/{name}", "Muzzle": f"PlayerRig/RiffleGun/Guns/{name}/Muzzle",
                "GunShotClip": "clip:rifle_shot"} for name in RIFLES]
    rig = _obj("RiffleGun", [
        {"type": "Animator", "Controller": "controller:rifle"},
        {"type": "FPS_Player", "anim": "PlayerRig/RiffleGun#Animator", "TempMag": "PlayerRig/RiffleGun/TempMag",
         "GunShotClip": "clip:rifle_shot", "SMR": "PlayerRig/RiffleGun/Arms#SkinnedMeshRenderer",
         "ArmMats": [f"material:arms{n}" for n in range(len(ARMS))], "GD_Obj": records},
    ], [_obj("Arms", [{"type": "SkinnedMeshRenderer", "Mesh": "mesh:box", "Materials": ["material:arms0"]}],
             transform=_turned_about_shoulders()),
        _obj("TempMag", active=False),
        _obj("Guns", [], rifles),
        _obj("Body", [{"type": "CapsuleCollider", "Center": [0, 0, 0], "Radius": 0.4, "Height": 1.8}],
             tag="Player", layer=IGNORE_RAYCAST)], active=False)
    stand_rifle_rig(rig, (0, 0, 1))
    return rig


def stand_rifle_rig(rig, stand):
    """Places the rifle rig for a character standing on `stand` in the player rig."""
    pivot = [stand[i] + RIFLE_PIVOT[i] for i in range(3)]
    rig["transform"] = {"position": pivot}
    body = next(c for c in rig["children"] if c["name"] == "Body")
    body["transform"] = {"position": [stand[0] - pivot[0], stand[1] + 1 - pivot[1], stand[2] - pivot[2]]}


def hud():
    """The health bar, the damage direction arrow and the zombie-bite overlay of the in-mission panel."""
    def image(name, children=(), active=True, **fields):
        return _obj(name, [{"type": "RectTransform"}, {"type": "Image", **fields}], children, active=active)
    return [image("HealthBar", [image("Fill", Type="filled", FillAmount=1)], active=False),
            _obj("DirectionArrow", [{"type": "RectTransform"}], [image("Arrow", active=False)]),
            image("ZombieAttackPng", active=False)]


def manager_fields():
    return {
        "EnemyBulletPrefabs": [f"template:{name}" for name, _ in BULLETS],
        "TargetsForEnemy": ["PlayerRig/EnemyTargets/Chest", "PlayerRig/EnemyTargets/Wide"],
        "PlayerBloodDrip": "PlayerRig/BloodDrip",
        "HealthBar": "Canvas/Gp_Panel/HealthBar",
        "PlayerHealthFill": "Canvas/Gp_Panel/HealthBar/Fill#Image",
        "DirectionArrow": "Canvas/Gp_Panel/DirectionArrow#RectTransform",
        "ZombieAttackPng": "Canvas/Gp_Panel/ZombieAttackPng",
        "SniperController": "controller:sniper",
        "BowArrowController": "controller:bow",
    }


def _figure(name, shooter):
    """A soldier (or a civilian) with head and body zones, facing along +z; the missions place copies."""
    ai = {"type": "AiController", "Anim": f"{name}#Animator", "BullletSpawnPoint": f"{name}/Gun/BulletSpawn",
          "IsThisShooter" if shooter else "IsThisCiv": True}
    children = [
        _obj("Head", [{"type": "SphereCollider", "Radius": 0.25},
                      {"type": "HitPart", "AC": f"{name}#AiController", "IsHead": True}],
             tag="Enemy", transform={"position": [0, 1.7, 0]}),
        _obj("Body", [{"type": "CapsuleCollider", "Center": [0, 0, 0], "Radius": 0.35, "Height": 1.4},
                      {"type": "HitPart", "AC": f"{name}#AiController", "IsHead": False}],
             tag="Enemy", transform={"position": [0, 0.8, 0]}),
        _obj("Gun", [], [_obj("BulletSpawn", transform={"position": [0, 1.5, 0.8]})]),
    ]
    controller = "controller:soldier" if shooter else "controller:civilian"
    return _obj(name, [{"type": "Animator", "Controller": controller}, ai], children)
