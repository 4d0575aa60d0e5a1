"""Everything a player touches between missions, for make_game_scene.py: the main menu over the selected
character on its stage, the mission chooser in pages, the arena choosers, the shop with its preview stage,
the daily reward calendar, the notices, the banners and the result panel's reward claim.

Layout and colours are the same in the game and the tests' scene, so that tests press buttons where a player
would; `looks` adds the meshes of the characters, guns and stages to the game's scene only.
"""
from scene_objects import obj

MANAGER = "GameManager#MyGameManager"
PAGE = 10  # mission buttons on a page of the chooser
# The shop's items: name, price (0 is free) and colour; number n is the list index.
GUNS = [("SCOUT", 0, "#5a5a60"), ("HUNTER", 400, "#6b4a2a"), ("MARKSMAN", 1200, "#2f4a3a"),
        ("RAVEN", 2500, "#1a1a22"), ("TITAN", 5000, "#8a7a40")]
CHARACTERS = [("RECRUIT", 0, "#2f4f6f"), ("RANGER", 300, "#556b2f"), ("GHOST", 900, "#606870"),
              ("COMMANDO", 1800, "#6f3f2f"), ("PHANTOM", 3500, "#3a2a50")]
# The tests' shop is cheap: a first start's 10 cash buy gun 1 and character 1 exactly.
TEST_PRICES = {"Gun": [0, 4, 300, 600, 900], "Player": [0, 6, 300, 600, 900]}
# What each day of the calendar hands out, as its card says.
DAY_REWARDS = ["Zombie mode", "500 cash", "Gun HUNTER", "1000 cash", "COMMANDO", "All guns", "All characters"]
# Where the shop's stage may stand, far from the missions: position and yaw. Its camera looks down the stage's
# -z, so at a yaw near 180 it looks north, where its free look's orbit centres.
SHOP_PLACES = [([300, 0, 300], 180), ([300, 0, 340], 170), ([340, 0, 300], 190)]
MENU_STAGE = [300, 0, 200]
# The preview characters stand here on the stage, facing its camera.
PREVIEW_MARK = [-0.26, -1, -7.95]
# The point the shop camera looks at and orbits under drags: beside the preview, so that it stands where the
# shop's buttons leave room; held, the zoom button narrows the view to look closer.
SHOP_LOOK_PIVOT = [0.6, -0.45, -7.93]
SHOP_LOOK = "ShopData/ShopCamera#MouseLook"


# Interface pieces --------------------------------------------------------------------------------------------


def rect(lo=(0.5, 0.5), hi=None, size=(0, 0), position=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "AnchorMin": list(lo), "AnchorMax": list(hi or lo), "SizeDelta": list(size),
            "AnchoredPosition": list(position), "Pivot": list(pivot)}


def label(name, value, size, colour="#ffffff", align="middle-center", place=None, active=True):
    return obj(name, [place or rect((0, 0), (1, 1)),
                      {"type": "Text", "Text": value, "FontSize": size, "Color": colour, "Alignment": align,
                       "RaycastTarget": False}], active=active)


def panel(name, colour, children, place=None, active=False, extra=()):
    """Over the whole screen, or, placed, a rounded card (ui/panel.png, sliced)."""
    image = {"type": "Image", "Color": colour}
    if place:
        image.update({"Sprite": "sprite:panel", "Type": "sliced"})
    return obj(name, [place or rect((0, 0), (1, 1)), image, *extra], children, active=active)


def picture(name, colour, place, active=True, sprite=None, sliced=False):
    image = {"type": "Image", "Color": colour, "RaycastTarget": False}
    if sprite:
        image["Sprite"] = sprite
    if sliced:
        image["Type"] = "sliced"
    return obj(name, [place, image], active=active)


def lock_shade():
    """The dark shade over a locked item, rounded like the button under it."""
    return picture("LockBg", "#000000a0", rect((0, 0), (1, 1)), sprite="sprite:button", sliced=True)


def call(operation, arg=None, target=MANAGER):
    binding = {"target": target, "operation": operation}
    if arg is not None:
        binding["arg"] = arg
    return binding


def icon(name, size, position, colour="#ffffff", anchor=(0, 0.5)):
    """One of the icons of ui/icons.png (make_ui_art.py), tinted."""
    return picture("Icon", colour, rect(anchor, size=(size, size), position=position), sprite=f"sprite:icon_{name}")


def button(name, caption, calls, colour, place, size=48, children=(), extra=(), active=True, glyph=None):
    """A rounded button (ui/button.png, sliced) in its colour; with a glyph, the icon sits at its left and the
    caption beside it."""
    if caption and glyph:
        words = [icon(glyph, size + 8, (size // 2 + 24, 0)),
                 label("Label", caption, size, place=rect((0, 0), (1, 1), (-(size + 40), 0), ((size + 40) / 2, 0)))]
    else:
        words = [label("Label", caption, size)] if caption else []
    return obj(name, [place, {"type": "Image", "Color": colour, "Sprite": "sprite:button", "Type": "sliced"},
                      {"type": "Button", "OnClick": list(calls)}, *extra],
               [*children, *words], active=active)


# The main menu -----------------------------------------------------------------------------------------------


def banner(path):
    """A cross-promotion banner: a random ad picture that opens its link when tapped."""
    return obj("Banner", [rect((0, 0), size=(420, 160), position=(40, 40), pivot=(0, 0)),
                          {"type": "Image", "Sprite": "sprite:ad_zombie"},
                          {"type": "ShowinHouseAd", "MyImg": f"{path}/Banner#Image"},
                          {"type": "Button", "OnClick": [call("OnClickAd", target=f"{path}/Banner#ShowinHouseAd")]}])


def main_menu():
    """Title, cash and the menu's buttons over the menu stage; the stage shows through the panel."""
    side = [("MissionsBtn", "MISSIONS", "MM_Lvl_Selection", True, "#3a5a8c", "target"),
            ("PracticeBtn", "PRACTICE", "OnClickPracticeMode", True, "#5a6a3a", "target"),
            ("ZombieBtn", "ZOMBIES", "OnClickZombieMode", True, "#6a3a3a", "zombie"),
            ("ShopBtn", "SHOP", "OnClickShop", True, "#8c6a2a", "cart"),
            ("DailyBtn", "DAILY", "OnClickDailyReward", True, "#7a3a8c", "calendar")]
    buttons = [button("PlayBtn", "PLAY", [call("PlayGame")], "#3c8c3c",
                      rect((0.5, 0), size=(520, 150), position=(0, 200)), size=72, glyph="play")]
    for i, (name, caption, op, arg, colour, glyph) in enumerate(side):
        buttons.append(button(name, caption, [call(op, arg)], colour,
                              rect((1, 0.5), size=(380, 110), position=(-230, 300 - 130 * i)), glyph=glyph))
    buttons.append(button("RateBtn", "RATE US", [call("RateUs")], "#2a3444",
                          rect((1, 0), size=(300, 90), position=(-190, 80)), size=40, glyph="star"))
    # Above the banner in the bottom-left corner, clear of the title.
    buttons.append(button("SettingsBtn", "SETTINGS", [call("OnClickSettings", True)], "#2a3444",
                          rect((0, 0), size=(360, 100), position=(220, 260)), size=44, glyph="gear"))
    return panel("MM_Panel", "#00000000", [
        label("Title", "VANTAGE", 150, "#e8d8a0", place=rect((0.5, 1), size=(1400, 220), position=(0, -150))),
        label("Cash", "", 48, "#f0d060", "middle-right", place=rect((1, 1), size=(400, 80), position=(-40, -40),
                                                                      pivot=(1, 1))),
        *buttons, banner("Canvas/MM_Panel")])


def back_button(operation):
    return button("BackBtn", "BACK", [call(operation, False)], "#505860",
                  rect((0, 1), size=(220, 90), position=(150, -80)), size=44)


def mission_chooser(missions):
    """All missions in pages of ten, each button with its locker, number and lock."""
    path = "Canvas/LevelSelectionPanel"
    pages = []
    for first in range(0, missions, PAGE):
        page_path = f"{path}/Pages/Page{first // PAGE}"
        cells = []
        for n in range(first, min(first + PAGE, missions)):
            column, row = (n - first) % 5, (n - first) // 5
            cell = f"{page_path}/Level{n}"
            cells.append(button(f"Level{n}", None, [call("OnClickMission", target=f"{cell}#Mylocker")], "#34506e",
                                rect(size=(220, 220), position=(-500 + 250 * column, 130 - 260 * row)),
                                children=[label("Price", "", 84, "#ffffff"),
                                          lock_shade(),
                                          picture("LockImg", "#f0c040", rect((1, 0), size=(56, 56), position=(-40, 40)),
                                                  sprite="sprite:icon_lock")],
                                extra=[{"type": "Mylocker", "MyName": "Level", "No": n, "LockImg": f"{cell}/LockImg",
                                        "lockBg": f"{cell}/LockBg", "PriceTxt": f"{cell}/Price#Text",
                                        "IsMission": True}]))
        pages.append(obj(f"Page{first // PAGE}", [rect((0, 0), (1, 1))], cells, active=first == 0))
    count = len(pages)
    return panel("LevelSelectionPanel", "#141c28f0", [
        label("Heading", "CHOOSE A MISSION", 80, "#e8d8a0", place=rect((0.5, 1), size=(1200, 140), position=(0, -90))),
        obj("Pages", [rect((0, 0), (1, 1)),
                      {"type": "MissionPages", "Pages": [f"{path}/Pages/Page{i}" for i in range(count)],
                       "PageLabel": f"{path}/PageLabel#Text"}], pages),
        label("PageLabel", "", 44, "#c0c8d0", place=rect((0.5, 0), size=(400, 80), position=(0, 90))),
        button("PrevBtn", "<", [call("PreviousPage", target=f"{path}/Pages#MissionPages")], "#2a3444",
               rect((0.5, 0), size=(140, 100), position=(-240, 90)), size=64),
        button("NextBtn", ">", [call("NextPage", target=f"{path}/Pages#MissionPages")], "#2a3444",
               rect((0.5, 0), size=(140, 100), position=(240, 90)), size=64),
        back_button("MM_Lvl_Selection"), banner(path)])


def arena_chooser(name, heading, close, arenas):
    """`arenas` are (caption, colour, index in the manager's PracticeModes, icon) of the chooser's cards."""
    cards = [button(f"Arena{i}", None, [call("SetPracticeModeOn", arena)], colour,
                    rect(size=(520, 300), position=(-300 + 600 * i, 0)),
                    children=[icon(glyph, 120, (0, 50), anchor=(0.5, 0.5)),
                              label("Label", caption, 52, place=rect((0.5, 0), size=(500, 80), position=(0, 60)))])
             for i, (caption, colour, arena, glyph) in enumerate(arenas)]
    return panel(name, "#141c28f0", [
        label("Heading", heading, 80, "#e8d8a0", place=rect((0.5, 1), size=(1200, 140), position=(0, -90))),
        *cards, back_button(close)])


# The shop ----------------------------------------------------------------------------------------------------


def _item(kind, n, name, price, colour, position, character):
    path = f"Canvas/ShopPanel/{kind}s/{kind}{n}"
    op = "OnClickCharacter" if character else "OnClickGun"
    # A character card wears a gold ring while its character stands on the stage.
    preview = [picture("Previewed", "#f0c040", rect((0, 0), (1, 1), (18, 18)), active=False, sprite="sprite:frame",
                       sliced=True)] if character else []
    marked = {"PreviewMark": f"{path}/Previewed"} if character else {}
    return button(f"{kind}{n}", None, [call(op, target=f"{path}#Mylocker")], colour,
                  rect(size=(230, 130), position=position),
                  children=[label("Name", name, 36, place=rect((0, 1), (1, 1), (0, 60), (0, -30))),
                            lock_shade(),
                            picture("LockImg", "#f0c040", rect((0, 0), size=(44, 44), position=(30, 34)),
                                    sprite="sprite:icon_lock"),
                            label("Price", "OWNED" if price == 0 else "", 40, "#f0d060",
                                  place=rect((0, 0), (1, 0), (0, 60), (0, 34))),
                            *preview],
                  extra=[{"type": "Mylocker", "MyName": "Player" if character else "Gun", "No": n,
                          "PriceAmount": price, "LockImg": f"{path}/LockImg", "lockBg": f"{path}/LockBg",
                          "PriceTxt": f"{path}/Price#Text", "IsCharacter": character, **marked}])


def zoom_button():
    """Held, the shop's camera narrows onto the preview; a rounded button like the others, with a magnifier, that
    zooms while pressed rather than on a click."""
    return obj("ZoomBtn", [rect((1, 0), size=(340, 110), position=(-220, 440)),
                           {"type": "Image", "Color": "#2a3444", "Sprite": "sprite:button", "Type": "sliced"},
                           {"type": "EventTrigger", "PointerDown": [call("ZoomingIn", target=SHOP_LOOK)],
                            "PointerUp": [call("ResetZooming", target=SHOP_LOOK)]}],
               [icon("zoom", 44, (40, 0)),
                label("Label", "HOLD TO ZOOM", 30, place=rect((0, 0), (1, 1), (-76, 0), (32, 0)))])


def shop_panel(fixture):
    def price(kind, n, listed):
        return TEST_PRICES[kind][n] if fixture else listed
    guns = [_item("Gun", n, name, price("Gun", n, cost), colour, (-520 + 260 * n, 0), False)
            for n, (name, cost, colour) in enumerate(GUNS)]
    characters = [_item("Character", n, name, price("Player", n, cost), colour, (0, 290 - 145 * n), True)
                  for n, (name, cost, colour) in enumerate(CHARACTERS)]
    actions = [("SelectGunBtn", "SELECT GUN", "SelectCurrentGun", "#3c8c3c"),
               ("UnlockGunBtn", "BUY GUN", "UnlockCurrentGun", "#c08020"),
               ("SelectCharacterBtn", "SELECT", "SelectCurrentCharacter", "#3c8c3c"),
               ("UnlockCharacterbtn", "BUY", "UnlockCurrentCharacter", "#c08020")]
    return panel("ShopPanel", "#00000000", [
        obj("Guns", [rect((0.5, 0), size=(1400, 170), position=(0, 110))], guns),
        obj("Characters", [rect((0, 0.5), size=(240, 740), position=(190, -40))], characters),
        *[button(name, caption, [call(op)], colour, rect((1, 0), size=(340, 120), position=(-220, 300)), size=52,
                 active=False) for name, caption, op, colour in actions],
        zoom_button(),
        label("Heading", "SHOP", 80, "#e8d8a0", place=rect((0.5, 1), size=(600, 130), position=(0, -80))),
        label("Cash", "", 48, "#f0d060", "middle-right", place=rect((1, 1), size=(400, 80), position=(-40, -40),
                                                                      pivot=(1, 1))),
        back_button("OnClickShop")])


# The daily reward calendar -----------------------------------------------------------------------------------


def daily_reward_panel():
    path = "Canvas/DailyRewardPanel"
    days = []
    for d in range(1, 8):
        looks = [picture(state, colour, rect((0, 0), (1, 1)), sprite="sprite:button", sliced=True)
                 for state, colour in (("Claimed", "#2e6e3a"), ("Claimable", "#c09020"), ("Later", "#3a4250"))]
        days.append(button(f"Day{d}", None, [call("Claim", d, target=f"{path}#DailyRewardCalendar")], "#ffffff",
                           rect(size=(220, 300), position=(-720 + 240 * (d - 1), 20)),
                           children=[*looks,
                                     label("Day", f"DAY {d}", 44, place=rect((0, 1), (1, 1), (0, 70), (0, -45))),
                                     label("Reward", DAY_REWARDS[d - 1], 34, "#f0f0d0",
                                           place=rect((0, 0), (1, 1), (-20, -100), (0, -20)))]))
    calendar = {"type": "DailyRewardCalendar", "Countdown": f"{path}/Countdown#Text",
                "RewardTarget": MANAGER, "RewardOperation": "DailyRewardCollect",
                "Days": [{"Press": f"{path}/Day{d}#Button", "Claimed": f"{path}/Day{d}/Claimed",
                          "Claimable": f"{path}/Day{d}/Claimable", "Later": f"{path}/Day{d}/Later"}
                         for d in range(1, 8)]}
    return panel("DailyRewardPanel", "#202a38f0", [
        label("Title", "DAILY REWARD", 90, "#f0d060", place=rect((0.5, 1), size=(1000, 140), position=(0, -90))),
        *days,
        label("Countdown", "", 52, "#ffffff", place=rect((0.5, 0), size=(900, 80), position=(0, 250))),
        button("CloseBtn", "CLOSE", [call("OnClickDailyReward", False)], "#8c3c3c",
               rect((0.5, 0), size=(360, 110), position=(0, 110)))],
        place=rect(size=(1800, 900)), extra=[calendar])


# Notices and the result panel's claim ------------------------------------------------------------------------


def notices():
    """The three notices: a locked mission, the reward (with the coin picture beside it) and the shop's."""
    strip = rect((0.5, 1), size=(900, 110), position=(0, -260))
    return [panel("UnlockLvlNot", "#000000d0", [label("Label", "Finish the missions before it first.", 44)],
                  place=strip),
            panel("AdNotObj", "#000000d0", [label("Label", "", 48)], place=strip),
            picture("CoinsObj", "#f0c030", rect((0.5, 1), size=(90, 90), position=(-500, -260)), active=False,
                    sprite="sprite:icon_coin"),
            panel("ShopNotObj", "#000000d0", [label("Label", "", 48)], place=strip)]


def complete_buttons():
    """Home, the reward claim (twice the mission's earnings, at every press) and the next mission."""
    return [button(name, caption, [call(op)], colour, rect(size=(360, 110), position=(x, -290)), size=56)
            for name, caption, op, colour, x in (("HomeBtn", "HOME", "Home", "#505860", -430),
                                                 ("ClaimBtn", "CLAIM 2X", "ClaimReward", "#c08020", 0),
                                                 ("NextBtn", "NEXT", "ResetMission", "#3c8c3c", 430))]


# The stages ----------------------------------------------------------------------------------------------------


def _gun(n, looks):
    name, _, colour = GUNS[n]
    look = ([{"type": "MeshRenderer", "Mesh": "mesh:box", "Materials": [f"material:menu_GunLook_{colour[1:]}"]}]
            if looks else [])
    return obj(f"Gun{n}", look, active=False,
               transform={"position": [0.3, 1.25, 0.45], "scale": [0.08, 0.1, 0.6 + 0.12 * n]})


def menu_stage(looks):
    """The menu's own camera looking at the selected character; it draws while the menu shows."""
    characters = []
    for n in range(len(CHARACTERS)):
        base = f"MM_data/MMChar{n}"
        characters.append(obj(f"MMChar{n}", [
            {"type": "Animator", "Controller": "controller:menu_character"},
            {"type": "MM_Player", "Smoke": f"{base}/Smoke", "Halo": f"{base}/Halo"},
            {"type": "AudioSource", "Clip": "clip:halo", "PlayOnAwake": False}],
            [obj("Smoke", [{"type": "ParticleSystem", "Duration": 1, "Looping": True, "BurstCount": 0,
                            "EmissionRate": 6, "StartLifetime": 1.5, "StartSpeed": 0.4, "StartSize": 0.5,
                            "StartColor": "#c0c0c080"}], active=False),
             obj("Halo", [{"type": "MeshRenderer", "Mesh": "mesh:cylinder", "Materials": ["material:menu_halo"]}]
                 if looks else [], active=False, transform={"position": [0, 2.15, 0], "scale": [0.5, 0.02, 0.5]})],
            active=False, transform={"position": [0, 0, 0], "rotation": [0, 180, 0]}))
    floor = ([obj("Floor", [{"type": "MeshRenderer", "Mesh": "mesh:cylinder", "Materials": ["material:menu_floor"]}],
                  transform={"position": [0, -0.05, 0], "scale": [3, 0.05, 3]})] if looks else [])
    # The camera looks north at the characters, who face it with the sun on their fronts.
    camera = obj("MM_Camera", [{"type": "Camera", "FieldOfView": 30, "Depth": 5}],
                 transform={"position": [1.3, 1.2, -7.5], "rotation": [3, 0, 0]})
    return obj("MM_data", [], [camera, *floor, *characters], active=False, transform={"position": MENU_STAGE})


def shop_stage(looks):
    """The shop's stage: its camera at the origin, one preview character per character number on the mark."""
    previews = []
    for n in range(len(CHARACTERS)):
        base = f"ShopData/Preview{n}"
        previews.append(obj(f"Preview{n}", [
            {"type": "Animator", "Controller": "controller:shop_preview"},
            {"type": "PlayerInShop", "Anim": f"{base}#Animator", "Guns": [f"{base}/Gun{g}" for g in range(len(GUNS))]}],
            [_gun(g, looks) for g in range(len(GUNS))],
            active=False, transform={"position": PREVIEW_MARK}))
    floor = ([obj("Floor", [{"type": "MeshRenderer", "Mesh": "mesh:cylinder", "Materials": ["material:menu_floor"]}],
                  transform={"position": [-0.26, -1.05, -7.95], "scale": [2.5, 0.05, 2.5]})] if looks else [])
    camera = obj("ShopCamera", [{"type": "Camera", "FieldOfView": 28, "Depth": 6},
                                {"type": "MouseLook", "MainCamera": "ShopData/ShopCamera#Camera",
                                 "Target": "ShopData/LookPivot", "axes": "MouseX", "minimumFOV": 18,
                                 "maximumFOV": 28}],
                 transform={"position": [0.6, 0.1, 0], "rotation": [4, 180, 0]})
    pivot = obj("LookPivot", transform={"position": SHOP_LOOK_PIVOT})
    places = obj("ShopPlaces", [], [obj(f"Place{i}", transform={"position": p, "rotation": [0, yaw, 0]})
                                    for i, (p, yaw) in enumerate(SHOP_PLACES)])
    return [obj("ShopData", [], [camera, pivot, *floor, *previews], active=False), places]


# What the scene file needs besides the objects ----------------------------------------------------------------


def _state(name, length, loop=False, events=()):
    return {"name": name, "clip": {"name": name.lower(), "length": length, "loop": loop,
                                   "events": [{"time": t, "operation": op} for t, op in events]}}


def controllers():
    """The preview's draw and put-away clips bring the gun into and out of the hands; the menu character's idle
    calls up its smoke and halo."""
    return {
        "shop_preview": {
            "parameters": [{"name": "Equip", "type": "trigger"}, {"name": "PutBack", "type": "trigger"}],
            "states": [_state("Idle", 2, loop=True), _state("Draw", 1.5, events=[(1.0, "ActiveGun")]),
                       _state("PutAway", 1.5, events=[(0.8, "DeActiveGun")])],
            "defaultState": "Idle",
            "transitions": [{"from": "*", "to": "Draw", "conditions": [{"parameter": "Equip", "mode": "trigger"}]},
                            {"from": "*", "to": "PutAway", "conditions": [{"parameter": "PutBack", "mode": "trigger"}]},
                            {"from": "Draw", "to": "Idle", "exitTime": 1.0},
                            {"from": "PutAway", "to": "Idle", "exitTime": 1.0}]},
        "menu_character": {"parameters": [], "defaultState": "Idle",
                           "states": [_state("Idle", 8, loop=True, events=[(1.0, "ActiveSmoke"), (4.0, "ActiveHalo")])]},
    }


def materials(looks):
    made = {"menu_sky": {"color": "#8fb8e0"}, "shop_sky": {"color": "#2a2440"}}
    if looks:
        made["menu_floor"] = {"color": "#404a58"}
        made["menu_halo"] = {"color": "#fff0a0"}
        for _, _, colour in GUNS:
            made[f"menu_GunLook_{colour[1:]}"] = {"color": colour}
    return made


def sprites():
    """The pictures of the game's own modes (scripts/make_ad_pictures.py) that the banners show when the
    deployment promotes no game."""
    return {"ad_zombie": {"texture": "ui/ad_zombie.png"}, "ad_practice": {"texture": "ui/ad_practice.png"}}


def ads():
    return {"type": "InHouseAds", "Ads": [{"GameTitle": "Zombie mode", "Link": "", "AdImg": "sprite:ad_zombie"},
                                          {"GameTitle": "Practice range", "Link": "", "AdImg": "sprite:ad_practice"}]}


def manager_fields():
    shop = "Canvas/ShopPanel"
    return {
        "MM_Characters": [f"MM_data/MMChar{n}" for n in range(len(CHARACTERS))],
        "ShopData": "ShopData", "ShopPanel": shop, "ShopTempPos": [f"ShopPlaces/Place{i}" for i in range(len(SHOP_PLACES))],
        "SkyBoxes": ["material:menu_sky", "material:shop_sky"],
        "CharactersInShop": [f"ShopData/Preview{n}" for n in range(len(CHARACTERS))],
        "GunsBtns": [f"{shop}/Guns/Gun{n}" for n in range(len(GUNS))],
        "CharacterBtns": [f"{shop}/Characters/Character{n}" for n in range(len(CHARACTERS))],
        "SelectGunBtn": f"{shop}/SelectGunBtn", "UnlockGunBtn": f"{shop}/UnlockGunBtn",
        "SelectCharacterBtn": f"{shop}/SelectCharacterBtn", "UnlockCharacterbtn": f"{shop}/UnlockCharacterbtn",
        "LevelSelectionPanel": "Canvas/LevelSelectionPanel", "PracticeModePanel": "Canvas/PracticeModePanel",
        "ZombieModePanel": "Canvas/ZombieModePanel", "UnlockLvlNot": "Canvas/UnlockLvlNot",
        "AdNotObj": "Canvas/AdNotObj", "CoinsObj": "Canvas/CoinsObj", "ShopNotObj": "Canvas/ShopNotObj",
    }


def panels(missions, fixture):
    """The canvas's menu panels, in drawing order: the notices over everything else."""
    return [main_menu(), mission_chooser(missions),
            arena_chooser("PracticeModePanel", "PRACTICE RANGE", "OnClickPracticeMode",
                          [("SHOOTING RANGE", "#5a6a3a", 0, "target")]),
            arena_chooser("ZombieModePanel", "ZOMBIE MODE", "OnClickZombieMode",
                          [("ZOMBIE ATTACK", "#6a3a3a", 1, "zombie"), ("PRISON DEFENCE", "#4a3a5a", 2, "lock")]),
            shop_panel(fixture), daily_reward_panel()]
