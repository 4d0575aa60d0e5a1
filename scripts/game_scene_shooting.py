"""The shooting parts of the game scene, for make_game_scene.py: the aim controls and what they show, the
impact effects, the shell sounds and the bullet camera's rig.

Every function returns plain scene-file data; make_game_scene.py places it.
"""
from game_scene_effects import particles
from make_ui_art import ICON_SIZE, ICONS
from scene_objects import obj as _obj


# One impact effect per kind of src/shooting/ImpactEffect.h, in its order (the shipped-scene test checks it).
EFFECTS = 10
MANAGER = "GameManager#MyGameManager"
# The scope view of each shop gun, by gun number (pictures drawn by make_ui_art.py).
CROSSHAIRS = ["scope0", "scope1", "scope2"]
# How the scope view fades after a shot or a cancel: opacity at each time, in seconds.
FADE = [(0.0, 1.0), (0.05, 0.75), (0.1, 0.5), (0.15, 0.25), (0.2, 0.0)]


def _image(name, active=True, **fields):
    return _obj(name, [{"type": "RectTransform"}, {"type": "Image", **fields}], active=active)


def _anchored(lo, hi):
    return {"type": "RectTransform", "AnchorMin": lo, "AnchorMax": hi, "SizeDelta": [0, 0]}


def _call(operation, arg=None):
    binding = {"target": MANAGER, "operation": operation}
    if arg is not None:
        binding["arg"] = arg
    return binding


def full_screen(name, children, active=True):
    """A panel over the whole screen that shows nothing itself."""
    return _obj(name, [_anchored([0, 0], [1, 1]), {"type": "Image", "Color": "#00000000"}], children,
                active=active)


def pictures():
    """What the aim handlers show and hide on the in-mission panel."""
    # Hidden until the first aim shows it, so that it never covers the briefing; it lets presses through.
    crosshair = _obj("CrossHair", [{"type": "RectTransform"}, {"type": "Image", "RaycastTarget": False},
                                   {"type": "Animator", "Controller": "controller:crosshair"}], active=False)
    return [crosshair, _image("CrossHairobj", Sprite="sprite:crosshair", RaycastTarget=False),
            _image("HitMarker", active=False, Sprite="sprite:hit_marker", RaycastTarget=False), _image("TapImg"),
            _image("HandObj", active=False),
            _obj("HeadShotScoreTxt", [{"type": "RectTransform"}, {"type": "Text", "Text": ""}])]


def controls():
    """The aim area, the cross button, the three edge zones and the settings button; placed last, above the
    panel's pictures, the settings button above the zones."""
    def zone(name, lo, hi, handler):
        return _obj(name, [_anchored(lo, hi), {"type": "Image", "Color": "#ffffff03"},
                           {"type": "EventTrigger", "PointerDown": [_call(handler, True)],
                            "PointerUp": [_call(handler, False)]}])
    aim = _obj("AimArea", [_anchored([0.1, 0.1], [0.9, 0.9]), {"type": "Image", "Color": "#00000000"},
                           {"type": "EventTrigger", "PointerDown": [_call("AimDown")],
                            "PointerUp": [_call("OnReleaseTap")]}])
    cross = _obj("CrossBtn", [{"type": "RectTransform", "AnchorMin": [0.8, 0.8], "AnchorMax": [0.8, 0.8]},
                              {"type": "Image"}, {"type": "Button", "OnClick": [_call("OnCross")]}])
    return [aim, cross, zone("LeftSide", [0, 0], [0.1, 1], "leftSideOfScreenTouched"),
            zone("RightSide", [0.9, 0], [1, 1], "RightSideOfScreenTouched"),
            zone("BottomSide", [0.1, 0], [0.9, 0.1], "BottomSideOfScreenTouched"),
            _obj("SettingBtn", [{"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [0, 0], "Pivot": [0, 0],
                                 "SizeDelta": [230, 80], "AnchoredPosition": [20, 20]},
                                {"type": "Image"}, {"type": "Button", "OnClick": [_call("OnClickSettings", True)]}])]


# The impact effects by hit kind: scenery, targets and metal, wood and cars, trees, (unused), blood, a head
# hit, water, a practice target appearing, and every impact of a bow mission.
EFFECT_KINDS = [("dust", {}), ("sparks", {}), ("splinters", {}), ("leaves", {}), ("dust", {}), ("blood", {}),
                ("blood", {"BurstCount": 26, "StartSpeed": 3.2}), ("water", {}), ("glow", {}),
                ("dust", {"BurstCount": 6})]


def _effect(name, kind, fields):
    return _obj(name, [particles(kind, **fields)], active=False)


def effects():
    """The impact effects in the order of their kinds, and the blood that the bullet camera's bullet shows."""
    kinds = [_effect(f"Effect{i}", kind, fields) for i, (kind, fields) in enumerate(EFFECT_KINDS)]
    return [_obj("HitEffects", [], kinds), _effect("BulletBloodImpact", "blood", {"BurstCount": 30})]


def action_bullet():
    """The bullet camera's rig: its camera, the point it circles, the projectile models and the trails."""
    models = [_obj("Bullet", active=False), _obj("Arrow", active=False)]
    return _obj("ActionBullet", [
        {"type": "ActionCamera", "CameraTrans": "ActionBullet/Cam", "bulletCenter": "ActionBullet/Center",
         "LookAtObj": "ActionBullet/LookAt",
         "hitObj": ["ActionBullet/LookAt/Bullet", "ActionBullet/LookAt/Arrow"],
         "Trails": [f"ActionBullet/Trail{i}" for i in range(4)], "Speed": 10, "HitImpact": "clip:impact",
         "Anim": "ActionBullet/LookAt#Animator"},
        {"type": "AudioSource", "PlayOnAwake": False},
        {"type": "SphereCollider", "IsTrigger": True, "Radius": 0.1},
    ], [_obj("Cam", [{"type": "Camera", "FieldOfView": 40, "Depth": 1}], transform={"position": [0.4, 0.2, -1.5]}),
        _obj("Center"), _obj("LookAt", [{"type": "Animator"}], models)]
       + [_obj(f"Trail{i}", [particles("tracer")], active=False, transform={"position": [0.06 * (i - 1.5), 0, 0]})
          for i in range(4)])


def templates():
    return {"ActionBullet": action_bullet()}


# The small crosshair of each weapon kind, in the order the manager's WeaponCrossHairs takes them.
WEAPON_CROSSHAIRS = ["cross_sniper", "cross_rifle", "cross_bow", "cross_crossbow"]


def sprites():
    """The scope views, the crosshairs, the hit marker, the edge zones' arrows and the icons: transparent but
    for their lines and the scope's surround; the button, panel and frame pieces keep their rounded corners when
    sliced."""
    pictures = [*CROSSHAIRS, *WEAPON_CROSSHAIRS, "crosshair", "hit_marker", "edge_left", "edge_right", "edge_bottom"]
    made = {name: {"texture": f"ui/{name}.png"} for name in pictures}
    for piece in ("button", "panel", "frame"):
        made[piece] = {"texture": f"ui/{piece}.png", "border": [24, 24, 24, 24]}
    for i, icon in enumerate(ICONS):
        made[f"icon_{icon}"] = {"texture": "ui/icons.png", "rect": [i * ICON_SIZE, 0, ICON_SIZE, ICON_SIZE]}
    return made


def controllers():
    """The scope view shows at once while "Fadeout" is false and fades out when it turns true."""
    def state(name, fades):
        steps = FADE if fades else FADE[:1]
        events = [{"time": t, "operation": "SetAlpha", "argument": a} for t, a in steps]
        return {"name": name, "clip": {"name": name.lower(), "length": FADE[-1][0] + 0.05, "events": events}}
    return {"crosshair": {
        "parameters": [{"name": "Fadeout", "type": "bool"}],
        "states": [state("Shown", False), state("Faded", True)],
        "defaultState": "Shown",
        "transitions": [{"from": "Shown", "to": "Faded", "conditions": [{"parameter": "Fadeout", "mode": "true"}]},
                        {"from": "Faded", "to": "Shown", "conditions": [{"parameter": "Fadeout", "mode": "false"}]}],
    }}


def clips(clip):
    return {"shell0": clip(0.2), "shell1": clip(0.25), "impact": clip(0.4), "kill": clip(0.5),
            "arrow_aim": clip(0.6)}


def sound_fields():
    return {"KillConfirmClip": "clip:kill", "AimArrowClip": "clip:arrow_aim"}


def manager_components():
    """The manager's object also plays the shell sounds."""
    return [{"type": "AudioSource", "PlayOnAwake": False}]


def manager_fields():
    return {
        "HandObj": "Canvas/Gp_Panel/HandObj", "TapImg": "Canvas/Gp_Panel/TapImg",
        "SettingBtn": "Canvas/Gp_Panel/SettingBtn", "CrossHairobj": "Canvas/Gp_Panel/CrossHairobj",
        "HeadShotScoreTxt": "Canvas/Gp_Panel/HeadShotScoreTxt", "HitMarker": "Canvas/Gp_Panel/HitMarker#Image",
        "WeaponCrossHairs": [f"sprite:{name}" for name in WEAPON_CROSSHAIRS],
        "leftSideImg": "Canvas/Gp_Panel/LeftSide", "RightSideImg": "Canvas/Gp_Panel/RightSide",
        "BottomSideImg": "Canvas/Gp_Panel/BottomSide",
        "HitEffects": [f"HitEffects/Effect{i}" for i in range(EFFECTS)], "BulletBloodImpact": "BulletBloodImpact",
        "ShellSfx": ["clip:shell0", "clip:shell1"], "ShellSource": "GameManager#AudioSource",
        "ActionBulletPrefab": "template:ActionBullet",
    }
