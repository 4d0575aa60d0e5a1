"""The looks of the in-mission and result screens, for game_scene_looks.py: the HUD (aim marks, scope surround,
health, counters, edge-zone arrows, cross and settings buttons), the briefing, the result and death panels
and the settings panel. Every piece anchors to the screen edge it belongs to, so that it holds on wide and
narrow screens alike; the pictures are make_ui_art.py's, tinted here.

The tests' scene is written without any of it; `dress` changes the finished scene data in place.
"""
from scene_objects import add as _add, component as _component, find as _find, obj

MANAGER = "GameManager#MyGameManager"
# One look for every screen: dark glass panels, gold for what the player earns, green to go on.
PANEL = "#141c28e8"
GLASS = "#0a0e16b0"
GOLD = "#ffd25a"
TITLE = "#ffe7a0"
GO = "#3c8c3c"
STOP = "#b8443c"
NEUTRAL = "#505860"
# The scope picture's own surround colour (make_ui_art.py), carried on past its square to the screen's edges.
SCOPE_DARK = "#080a0ceb"


def _rect(o, lo, hi, size=(0, 0), position=(0, 0), pivot=(0.5, 0.5)):
    _component(o, "RectTransform").update({"AnchorMin": list(lo), "AnchorMax": list(hi), "SizeDelta": list(size),
                                           "AnchoredPosition": list(position), "Pivot": list(pivot)})


def _look(o, colour, sprite=None):
    """The image's tint and, for the rounded pieces, its sliced picture."""
    image = _component(o, "Image")
    image["Color"] = colour
    if sprite in ("button", "panel"):
        image.update({"Sprite": f"sprite:{sprite}", "Type": "sliced"})
    elif sprite:
        image["Sprite"] = f"sprite:{sprite}"


def _text(o, size, colour, align="middle-center"):
    _component(o, "Text").update({"FontSize": size, "Color": colour, "Alignment": align})


def _place(lo, hi=None, size=(0, 0), position=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "AnchorMin": list(lo), "AnchorMax": list(hi or lo), "SizeDelta": list(size),
            "AnchoredPosition": list(position), "Pivot": list(pivot)}


def _label(name, value, size, colour="#ffffff", align="middle-center", place=None):
    return obj(name, [place or _place((0, 0), (1, 1)),
                      {"type": "Text", "Text": value, "FontSize": size, "Color": colour, "Alignment": align,
                       "RaycastTarget": False}])


def _picture(name, colour, place, sprite=None, active=True):
    image = {"type": "Image", "Color": colour, "RaycastTarget": False}
    if sprite:
        image["Sprite"] = f"sprite:{sprite}"
    return obj(name, [place, image], active=active)


def _icon(icon, size, position, colour="#ffffff", anchor=(0, 0.5)):
    return _picture("Icon", colour, _place(anchor, size=(size, size), position=position), f"icon_{icon}")


def _caption(o, caption, size, icon=None):
    """A button's label, with its icon at the left and the words beside it."""
    if icon:
        _add(o, _icon(icon, size + 8, (size // 2 + 24, 0)),
             _label("Label", caption, size, place=_place((0, 0), (1, 1), (-(size + 40), 0), ((size + 40) / 2, 0))))
    else:
        _add(o, _label("Label", caption, size))


def _button(name, caption, operation, colour, position, size=(380, 110), anchor=(0.5, 0.5), arg=None, icon=None):
    call = {"target": MANAGER, "operation": operation}
    if arg is not None:
        call["arg"] = arg
    o = obj(name, [_place(anchor, size=size, position=position),
                   {"type": "Image", "Color": colour, "Sprite": "sprite:button", "Type": "sliced"},
                   {"type": "Button", "OnClick": [call]}])
    _caption(o, caption, 48, icon)
    return o


# The HUD ------------------------------------------------------------------------------------------------------


def _dress_aim(panel):
    # The scope view fills the screen's height; its surround runs on to every edge of any screen.
    scope = _find(panel, "CrossHair")
    _rect(scope, (0.5, 0.5), (0.5, 0.5), (1080, 1080))
    sides = [("Left", (0, 0.5), (1, 0.5), (1600, 3000)), ("Right", (1, 0.5), (0, 0.5), (1600, 3000)),
             ("Top", (0.5, 1), (0.5, 0), (1080, 1600)), ("Bottom", (0.5, 0), (0.5, 1), (1080, 1600))]
    _add(scope, *[_picture(f"Surround{side}", SCOPE_DARK, _place(anchor, size=size, pivot=pivot))
                  for side, anchor, pivot, size in sides])
    scope["components"].append({"type": "ScopeSurround",
                                "Parts": [f"Canvas/Gp_Panel/CrossHair/Surround{side}#Image" for side, *_ in sides]})
    _rect(_find(panel, "CrossHairobj"), (0.5, 0.5), (0.5, 0.5), (96, 96))
    _rect(_find(panel, "HitMarker"), (0.5, 0.5), (0.5, 0.5), (110, 110))
    # The tap prompt's frame stays clear; its words and target ride on TapImg, which goes while the scope is up.
    tap = _find(panel, "TapObj")
    _rect(tap, (0.5, 0.5), (0.5, 0.5), (700, 70), (0, -300))
    _look(tap, "#00000000")
    _component(tap, "Image")["RaycastTarget"] = False
    # The first aim's lesson, under the aim point and above the tap prompt.
    hand = _find(panel, "HandObj")
    _rect(hand, (0.5, 0.5), (0.5, 0.5), (900, 70), (0, -220))
    _look(hand, "#00000000")
    _add(hand, _label("Label", "DRAG TO AIM, LIFT TO FIRE", 40, GOLD))
    tap_img = _find(panel, "TapImg")
    _rect(tap_img, (0.5, 0.5), (0.5, 0.5), (84, 84), (0, -380))
    _look(tap_img, "#ffffffa0", "icon_target")
    _component(tap_img, "Image")["RaycastTarget"] = False
    _add(tap_img, _label("Label", "PRESS AND HOLD TO AIM", 40, "#ffffffd0",
                         place=_place((0.5, 0.5), size=(700, 70), position=(0, 80))))


def _dress_status(panel):
    """Top left the mission and the health; top right the kills, the boss and the arrows left."""
    mission = _find(panel, "MissionNoTxt")
    _rect(mission, (0, 1), (0, 1), (460, 70), (40, -30), (0, 1))
    _text(mission, 44, "#ffffff", "middle-left")

    health = _find(panel, "HealthBar")
    _rect(health, (0, 1), (0, 1), (380, 34), (110, -124), (0, 1))
    _look(health, GLASS, "panel")
    fill = _find(panel, "HealthBar/Fill")
    _rect(fill, (0, 0), (1, 1), (-12, -12))
    _look(fill, "#e04848")
    _add(health, _icon("heart", 60, (-40, 0), "#ff6060"))

    _rect(_find(panel, "KillCounter"), (0, 0), (1, 1))
    counter = _find(panel, "KillCounter/KillCountBg")
    _rect(counter, (1, 1), (1, 1), (300, 90), (-40, -30), (1, 1))
    _look(counter, GLASS, "panel")
    _add(counter, _icon("skull", 56, (48, 0)))
    count = _find(panel, "KillCounter/KillCountBg/KillCountTxt")
    _rect(count, (0, 0), (1, 1), (-96, 0), (40, 0))
    _text(count, 48, GOLD)

    # The boss of the mission, his portrait under the kill counter and his count beside it.
    boss = _find(panel, "KillCountBossObj")
    _rect(boss, (1, 1), (1, 1), (110, 110), (-40, -136), (1, 1))
    boss_count = _find(panel, "KillCountBossObj/KillCountBossTxt")
    _rect(boss_count, (0, 0.5), (0, 0.5), (200, 80), (-16, 0), (1, 0.5))
    _text(boss_count, 44, GOLD, "middle-right")
    _component(boss, "Image")["RaycastTarget"] = False

    arrows = _find(panel, "ArrowIcons")
    _rect(arrows, (1, 1), (1, 1), (236, 80), (-40, -136), (1, 1))
    _look(arrows, GLASS, "panel")
    for i in range(3):
        icon = _find(panel, f"ArrowIcons/Icon{i}")
        _rect(icon, (0, 0.5), (0, 0.5), (64, 64), (46 + 72 * i, 0))
        _look(icon, GOLD, "icon_arrow")

    score = _find(panel, "ScoreObj")
    _rect(score, (0.5, 1), (0.5, 1), (360, 90), (0, -30), (0.5, 1))
    _look(score, GLASS, "panel")
    _rect(_find(panel, "ScoreObj/ScoreTxt"), (0, 0), (1, 1))
    _text(_find(panel, "ScoreObj/ScoreTxt"), 48, "#ffffff")
    _rect(_find(panel, "HeadShotScoreTxt"), (0.5, 0.5), (0.5, 0.5), (800, 90), (0, 180))
    _text(_find(panel, "HeadShotScoreTxt"), 56, GOLD)


def _let_presses_through(panel):
    """The HUD's pictures never take a press: the aim area and the edge zones under them do."""
    for path in ("KillCounter/KillCountBg", "HealthBar", "HealthBar/Fill", "ArrowIcons", "ScoreObj"):
        _component(_find(panel, path), "Image")["RaycastTarget"] = False
    for i in range(3):
        _component(_find(panel, f"ArrowIcons/Icon{i}"), "Image")["RaycastTarget"] = False


def _dress_controls(panel):
    """The edge zones: a faint arrow always, the whole shade while held (the game lights the zone's own
    picture); the cross and settings buttons are rounded."""
    for name, picture in (("LeftSide", "edge_left"), ("RightSide", "edge_right"), ("BottomSide", "edge_bottom")):
        zone = _find(panel, name)
        _look(zone, "#ffffff03", picture)
        _add(zone, _picture("Hint", "#ffffff40", _place((0, 0), (1, 1)), picture))
    # In the aim area's lower right corner, clear of the edge zones on every screen shape.
    cross = _find(panel, "CrossBtn")
    _rect(cross, (0.9, 0.1), (0.9, 0.1), (150, 150), (-20, 20), (1, 0))
    _look(cross, "#c04040d8", "button")
    _add(cross, _label("Label", "X", 72))
    setting = _find(panel, "SettingBtn")
    _look(setting, "#10141cd0", "button")
    _caption(setting, "SETTINGS", 30, "gear")


def _dress_briefing(canvas):
    """The briefing over the upper middle: its words above the aim point, START below it, so that neither the
    crosshair nor a control ever covers them."""
    brief = _find(canvas, "M_AssignObj")
    _look(brief, PANEL, "panel")
    _add(brief, _label("Heading", "MISSION BRIEFING", 40, GOLD, place=_place((0.5, 1), size=(800, 60),
                                                                            position=(0, -50))))
    text = _find(canvas, "M_AssignObj/MissionDesText")
    _rect(text, (0, 1), (1, 1), (-100, 170), (0, -175))
    _text(text, 50, "#ffffff")
    start = _find(canvas, "M_AssignObj/M_PlayNow")
    _look(start, GO, "button")
    _caption(start, "START", 52, "play")


# Results ------------------------------------------------------------------------------------------------------


def _dress_complete(canvas):
    complete = _find(canvas, "Result/completePanel")
    _rect(complete, (0.5, 0.5), (0.5, 0.5), (1400, 820))
    _look(complete, PANEL, "panel")
    # The heading and its stars, under everything the game fills in.
    complete["children"][:0] = [
        _picture("Banner", "#2e7a3ae0", _place((0.5, 1), size=(1340, 130), position=(0, -95)), "panel"),
        _label("Heading", "MISSION COMPLETE", 84, "#d8ffc8", place=_place((0.5, 1), size=(1200, 130),
                                                                         position=(0, -95))),
        _picture("Track", "#ffffff30", _place((0.5, 0.5), size=(860, 10), position=(0, -50)))]
    for name, y, size, colour in (("BaseNameTxt", 200, 44, "#c8d4e0"), ("TotalScoreTxt", 110, 64, GOLD)):
        part = _find(canvas, "Result/completePanel/" + name)
        _rect(part, (0.5, 0.5), (0.5, 0.5), (1100, 80), (0, y))
        _text(part, size, colour)
    # The block's progress: the last boss beaten on the left, this block's boss on the right, a star a mission.
    for name, x in (("BossPreviewMcL", -580), ("BossPreviewMcR", 580)):
        portrait = _find(canvas, "Result/completePanel/" + name)
        _rect(portrait, (0.5, 0.5), (0.5, 0.5), (150, 150), (x, -50))
        defeated = _find(canvas, f"Result/completePanel/{name}/Defeated")
        _rect(defeated, (0, 0), (1, 1))
        _look(defeated, "#e04040d0", "icon_skull")
    _rect(_find(canvas, "Result/completePanel/Marks"), (0.5, 0.5), (0.5, 0.5), (900, 60), (0, -50))
    for i in range(5):
        mark = _find(canvas, f"Result/completePanel/Marks/Mark{i}")
        _rect(mark, (0.5, 0.5), (0.5, 0.5), (64, 64), (-400 + 200 * i, 0))
        _look(mark, GOLD, "icon_star")
    icon = _find(canvas, "Result/completePanel/ProgressionIcon")
    _rect(icon, (0.5, 0.5), (0.5, 0.5), (56, 56), (0, 20))
    _look(icon, "#ffffff", "icon_target")
    for name, icon_name in (("HomeBtn", "home"), ("ClaimBtn", "coin"), ("NextBtn", "play")):
        button = _find(canvas, "Result/completePanel/" + name)
        _look(button, _component(button, "Image")["Color"], "button")
        label = _find(canvas, f"Result/completePanel/{name}/Label")
        button["children"].remove(label)
        _caption(button, _component(label, "Text")["Text"], 52, icon_name)


def _dress_failures(canvas):
    for name, heading, colour, icon in (("failPanel", "MISSION FAILED", "#7a2a24e0", "retry"),
                                        ("YouDiedPanel", "YOU DIED", "#5a1010e0", "skull")):
        panel = _find(canvas, "Result/" + name)
        _rect(panel, (0.5, 0.5), (0.5, 0.5), (1300, 700))
        _look(panel, PANEL, "panel")
        _add(panel, _picture("Banner", colour, _place((0.5, 1), size=(1240, 130), position=(0, -95)), "panel"),
             _label("Heading", heading, 90, "#ffc8c0", place=_place((0.5, 1), size=(1200, 130), position=(0, -95))),
             _picture("Emblem", "#ffffffc0", _place((0.5, 0.5), size=(150, 150), position=(0, 30)), f"icon_{icon}"))
        if name == "failPanel":
            _add(panel, _button("RetryBtn", "RETRY", "ResetMission", "#c07028", (230, -210), icon="retry"),
                 _button("HomeBtn", "HOME", "Home", NEUTRAL, (-230, -210), icon="home"))
        else:
            # A retry replays the stored mission, not the arena: zombie mode is left for the menu.
            _add(panel, _button("HomeBtn", "HOME", "Home", NEUTRAL, (0, -210), icon="home"))


# Settings -----------------------------------------------------------------------------------------------------


def _dress_settings(canvas):
    """The settings panel over the middle of the screen: volume and music sliders, the vibration switch and
    its close button."""
    settings = _find(canvas, "Settings")
    _rect(settings, (0.5, 0.5), (0.5, 0.5), (700, 470), (0, 0), (0.5, 0.5))
    _look(settings, "#10141cf4", "panel")
    _add(settings, _label("Heading", "SETTINGS", 44, TITLE, place=_place((0, 1), size=(300, 70), position=(190, -55))))
    close = _find(canvas, "Settings/CloseBtn")
    _look(close, STOP, "button")
    _add(close, _label("Label", "CLOSE", 40))
    for name, caption, handler, y in (("SoundSlider", "SOUND", "OnClickSoundBtn", -170),
                                      ("MusicSlider", "MUSIC", "OnClickMusicBtn", -270)):
        slider = _find(canvas, f"Settings/{name}")
        _rect(slider, (0, 1), (0, 1), (380, 40), (270, y), (0, 0.5))
        _component(slider, "Slider")["OnValueChanged"] = [{"target": MANAGER, "operation": handler}]
        slider.setdefault("components", []).append({"type": "Image", "Color": "#5a6a80", "Sprite": "sprite:panel",
                                                    "Type": "sliced"})
        _add(settings, _label(f"{caption.title()}Label", caption, 40, align="middle-left",
                              place=_place((0, 1), size=(200, 60), position=(150, y))))
    for name, colour in (("VibOn", GO), ("VibOff", "#7a7a7a")):
        icon = _find(canvas, f"Settings/{name}")
        _rect(icon, (0, 0), (0, 0), (70, 70), (470, 80))
        _look(icon, colour, "button")
    _add(settings, _button("VibrationBtn", "VIBRATION", "OnClickVibration", "#2a3444", (-80, 80), size=(320, 80),
                           anchor=(0.5, 0)))
    cash = _find(canvas, "Settings/Cash")
    _rect(cash, (1, 0), (1, 0), (150, 70), (-20, 80), (1, 0.5))
    _text(cash, 40, GOLD, "middle-right")


# The panels that fade in as they open (PanelFade), rising the given canvas units into place as they do; the
# HUD and the loading cover show at once. The menu and the shop only fade in: the stage behind them changes
# with them.
FADING = {"MM_Panel": 0, "LevelSelectionPanel": 60, "PracticeModePanel": 60, "ZombieModePanel": 60, "ShopPanel": 0,
          "DailyRewardPanel": 80, "Settings": 80, "M_AssignObj": 80, "Result/completePanel": 80,
          "Result/failPanel": 80, "Result/YouDiedPanel": 80}
# Every button of the game's canvas shows a press: smaller and darker while held.


def _press_feedback(objects):
    for o in objects:
        for c in o.get("components", []):
            if c["type"] == "Button":
                c["PressFeedback"] = True
        _press_feedback(o.get("children", []))


def dress(scene):
    canvas = next(o for o in scene["objects"] if o["name"] == "Canvas")["children"]
    _dress_settings(canvas)
    panel = _find(canvas, "Gp_Panel")["children"]
    _dress_aim(panel)
    _dress_status(panel)
    _dress_controls(panel)
    _let_presses_through(panel)
    _dress_briefing(canvas)
    _dress_complete(canvas)
    _dress_failures(canvas)
    for path, rise in FADING.items():
        fade = {"type": "PanelFade", "Duration": 0.2}
        if rise:
            fade["Rise"] = rise
        _find(canvas, path)["components"].append(fade)
    _press_feedback(canvas)
