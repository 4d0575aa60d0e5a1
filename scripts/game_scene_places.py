"""The places of the game scene, for game_scene_looks.py: one template per setting (town, harbour, desert base,
snowy pass, jungle camp) with its vantage building, ground, buildings, props and parked vehicles, and a sky,
fog and light per setting and time of day; one per free-play arena (the shooting range, the graveyard, the
prison camp) and the backdrops of the menu's and the shop's stages.

A template is laid out with the spawn at its origin and the line of sight along +z; each mission copies its
setting's template to its spawn. Everything drawn has a collider of its drawn shape, so what hides a figure
also stops a shot, and the ground takes impacts. The fighting ground in front of the vantage (the sector the
camera turns through, from about 12 metres out) is kept free of anything taller than cover.
"""
import math

from game_missions import DESERT, HARBOUR, JUNGLE, SNOW, TOWN, FOG, NIGHT
from scene_objects import obj

MATERIALS = {
    # town
    "concrete": "#9a968c", "roof": "#6e6a64", "street": "#3a3a3c", "yard": "#8a7a5c", "wall": "#b0a488",
    "brick": "#8c4a36", "plaster": "#c8bca0", "town_ground": "#5d6b4a", "crate": "#8a6a3a",
    # harbour
    "quay": "#7c7e80", "warehouse": "#4f6b7a", "water": "#1e4a66", "container_red": "#9a3626",
    "container_blue": "#2c5a8c", "container_green": "#3c6a3a", "hull": "#2a2e36", "cabin": "#d8d4c8",
    "crane": "#d0a020", "bollard": "#202020",
    # desert
    "sand": "#c8aa72", "mud": "#b08a5a", "mud_dark": "#8a6a44", "sandbag": "#a89468", "truck_tan": "#9a8450",
    "tower_steel": "#6a6a60",
    # snow
    "snow": "#e8eef2", "rock": "#6a6c70", "pine": "#2a4a34", "bark": "#4a3626", "log": "#6a4a30",
    "snowcat": "#c03020",
    # jungle
    "jungle_ground": "#3a5a26", "canopy": "#2e6a2a", "canopy_dark": "#1e4a1e", "plank": "#7a5a36",
    "thatch": "#a88a4a", "river": "#2a5a4a",
    # the shooting range
    "range_grass": "#7e9a5a", "range_lane": "#e8e4d4", "berm": "#8a7454", "range_roof": "#3c5a78",
    "sign": "#f0ece0", "flag": "#d03020", "range_pad": "#a8a49a",
    # the graveyard
    "graveyard": "#34402e", "grave": "#7a7c80", "grave_dark": "#55585e", "crypt": "#5e5a58", "dead_tree": "#2e2620",
    "iron": "#1c1c22", "lantern": "#ffc860",
    # the prison camp
    "camp_ground": "#5a5048", "fence": "#8a8e92", "barracks": "#5c6650", "camp_roof": "#3a3e40",
    "searchlight": "#fff4c0", "watch_wood": "#5a4630",
    # the menu's outpost at sunset and the shop's armoury
    "outpost_ground": "#6a5a40", "net": "#4a5234", "tent": "#6e6448", "hill": "#4a4438",
    "armoury_floor": "#34383e", "armoury_wall": "#4a5058", "rack": "#22252a", "locker": "#556070",
    "stripe": "#d8a020", "lamp": "#fff0c8",
}

# Per setting by day, and the two weathers that override them: the sky's panorama (make_sky_texture.py) and its
# tint, the fog's colour, density, start and end in metres (an end of 0: no linear fade), the ambient light.
SKIES = {
    TOWN.name: ("clouds", "#ffffff", "#b8c8d8", 0.006, 0, 0, "#6a6e78"),
    HARBOUR.name: ("dusk", "#ffffff", "#a8b8c8", 0.008, 0, 0, "#646c78"),
    DESERT.name: ("desert", "#ffffff", "#e0c8a0", 0.004, 20, 0, "#7a6e60"),
    SNOW.name: ("overcast", "#ffffff", "#d8e0ea", 0.01, 15, 140, "#7c8490"),
    JUNGLE.name: ("jungle", "#ffffff", "#a8c0a0", 0.012, 5, 0, "#56664e"),
}
# The arenas' by name, and the menu stage's (the game scene's own environment, in force until a mission or an
# arena sets its own). Zombie mode's sky is the manager's second, which the shop shares: the graveyard and
# the prison camp differ by their fog and light.
ARENA_SKIES = {
    "Practice": ("morning", "#ffffff", "#d8dcc8", 0.004, 30, 0, "#747a70"),
    "RifleZombies": ("night", "#ffffff", "#2c3a34", 0.03, 4, 0, "#3a4640"),
    "PrisonerZombies": ("night", "#ffffff", "#3a2e34", 0.016, 10, 0, "#4a3c44"),
    "Menu": ("sunset", "#ffffff", "#c89a78", 0.012, 20, 0, "#6e5e5a"),
}
WEATHERS = {NIGHT: ("night", "#ffffff", "#141c2c", 0.012, 0, 0, "#30384c"),
            FOG: ("overcast", "#c8ccd0", "#c0c4c8", 0.035, 0, 0, "#70747a")}


def materials():
    made = {name: {"color": colour} for name, colour in MATERIALS.items()}
    for name, (panorama, tint, *_) in {**SKIES, **WEATHERS, **ARENA_SKIES}.items():
        made[_sky_name(name)] = {"color": tint, "texture": f"sky/{panorama}.png"}
    return made


def _sky_name(name):
    return "sky_" + name.replace(" ", "_")


def environment(place, weather):
    """The object of a mission's looks that sets its sky, fog and light while the mission plays; its name says
    the setting or weather (bench/SettingViewsBench groups the missions by it)."""
    key = weather or place.name
    return _environment(key, WEATHERS.get(weather) or SKIES[place.name])


def arena_environment(name):
    """An arena's (by its row's name) or, for "Menu", the menu stage's sky, fog and light."""
    return _environment(name, ARENA_SKIES[name])


def sky_material(name):
    return f"material:{_sky_name(name)}"


def _environment(key, sky):
    _, _, fog, density, start, end, ambient = sky
    return obj(f"Environment_{key}", [{
        "type": "SceneEnvironment", "Skybox": f"material:{_sky_name(key)}", "Fog": True, "FogColor": fog,
        "FogDensity": density, "FogStart": start, "FogEnd": end, "AmbientLight": ambient}])


# Building blocks: each piece is drawn and collides as drawn ------------------------------------------------------


class _Frame:
    """Positions ahead of (f) and beside (s) the spawn, on the ground, in a template facing +z."""

    def box(self, name, material, f, s, width, height, depth, y=0.0, turn=0.0, tag=None):
        """A box `width` across the line of sight, `depth` along it, standing on `y`."""
        return _piece(name, "box", material, [s, y + height / 2, f], [width, height, depth], turn,
                      {"type": "BoxCollider"}, tag)

    def cylinder(self, name, material, f, s, radius, height, y=0.0, tag=None):
        return _piece(name, "cylinder", material, [s, y + height / 2, f], [2 * radius, height, 2 * radius], 0,
                      {"type": "MeshCollider", "Mesh": "mesh:cylinder"}, tag)

    def ball(self, name, material, f, s, width, height, y=0.0, tag=None):
        """A sphere squashed or stretched to `width` across and `height` tall, its bottom on `y`."""
        return _piece(name, "sphere", material, [s, y + height / 2, f], [width, height, width], 0,
                      {"type": "MeshCollider", "Mesh": "mesh:sphere"}, tag)


def _piece(name, mesh, material, position, scale, yaw, collider, tag):
    extra = {"tag": tag} if tag else {}
    renderer = {"type": "MeshRenderer", "Mesh": f"mesh:{mesh}", "Materials": [f"material:{material}"]}
    # Ground, streets, yards and roof slabs only take shadows: they would be the sun's shadow map's largest
    # surfaces and cast onto nothing a player sees.
    if scale[1] <= 0.35 and min(scale[0], scale[2]) >= 3:
        renderer["CastShadows"] = False
    return obj(name, [renderer, collider],
               transform={"position": [round(v, 3) for v in position], "rotation": [0, round(yaw, 3), 0],
                          "scale": [round(v, 3) for v in scale]}, **extra)


F = _Frame()

# The roof the player stands on reaches this far in front of the spawn and to either side of it; the walking
# posts stand just inside its corners. The parapets stand on its edges, low enough to shoot over from a post.
ROOF_FRONT, ROOF_BACK, ROOF_SIDE = 1.2, -9.0, 5.7
PARAPET = 0.45


def ground(material, tag=None, size=260):
    """The ground as a slab whose top is at zero, so that shots leave their mark on it."""
    return F.box("Ground", material, 40, 0, size, 1, size, y=-1, tag=tag)


def vantage(roof, wall, top, rail):
    """The building the player stands on: walls up to the roof, the roof slab and a parapet on the front and
    sides."""
    depth = ROOF_FRONT - ROOF_BACK
    middle = (ROOF_FRONT + ROOF_BACK) / 2
    return [F.box("Vantage", wall, middle, 0, 2 * ROOF_SIDE, roof - 0.3, depth),
            F.box("VantageRoof", top, middle, 0, 2 * ROOF_SIDE + 0.4, 0.3, depth + 0.4, y=roof - 0.3),
            F.box("Parapet", rail, ROOF_FRONT + 0.05, 0, 2 * ROOF_SIDE + 0.4, PARAPET, 0.3, y=roof),
            F.box("ParapetLeft", rail, middle, -ROOF_SIDE - 0.05, 0.3, PARAPET, depth, y=roof),
            F.box("ParapetRight", rail, middle, ROOF_SIDE + 0.05, 0.3, PARAPET, depth, y=roof)]


def tower(roof, legs, floor, rail):
    """A lookout on stilts: four legs, a plank floor and a rail on the front and sides."""
    depth = ROOF_FRONT - ROOF_BACK
    middle = (ROOF_FRONT + ROOF_BACK) / 2
    parts = [F.box(f"Leg{i}", legs, f, s, 0.5, roof - 0.3, 0.5, tag="Wood")
             for i, (f, s) in enumerate([(ROOF_FRONT - 0.3, -ROOF_SIDE + 0.3), (ROOF_FRONT - 0.3, ROOF_SIDE - 0.3),
                                         (ROOF_BACK + 0.3, -ROOF_SIDE + 0.3), (ROOF_BACK + 0.3, ROOF_SIDE - 0.3)])]
    parts += [F.box("Floor", floor, middle, 0, 2 * ROOF_SIDE + 0.4, 0.3, depth + 0.4, y=roof - 0.3, tag="Wood"),
              F.box("Rail", rail, ROOF_FRONT + 0.05, 0, 2 * ROOF_SIDE + 0.4, PARAPET, 0.2, y=roof, tag="Wood"),
              F.box("RailLeft", rail, middle, -ROOF_SIDE - 0.05, 0.2, PARAPET, depth, y=roof, tag="Wood"),
              F.box("RailRight", rail, middle, ROOF_SIDE + 0.05, 0.2, PARAPET, depth, y=roof, tag="Wood")]
    return parts


def crate(name, f, s, size=1.2, y=0.0):
    return F.box(name, "crate", f, s, size, size, size, y=y, tag="Wood")


def truck(name, f, s, body, turn=90.0):
    """A parked lorry across the line of sight: cab, bed and wheels as boxes."""
    yaw = math.radians(turn)
    along = (math.sin(yaw), math.cos(yaw))  # (side, ahead) of the truck's nose

    def at(d):
        return f + along[1] * d, s + along[0] * d

    cab_f, cab_s = at(2.2)
    bed_f, bed_s = at(-0.8)
    return [F.box(f"{name}Cab", body, cab_f, cab_s, 2.2, 2.0, 1.8, y=0.5, turn=turn),
            F.box(f"{name}Bed", body, bed_f, bed_s, 2.4, 1.2, 4.2, y=0.6, turn=turn),
            F.box(f"{name}Wheels", "tyre", f, s, 2.5, 0.8, 5.4, turn=turn)]


# The settings ------------------------------------------------------------------------------------------------


def town(roof):
    """Streets below the roof, a walled yard with crates where the soldiers stand, houses behind and aside."""
    parts = [ground("town_ground"), *vantage(roof, "concrete", "roof", "concrete"),
             F.box("Street", "street", 15, 0, 120, 0.05, 8),
             F.box("Yard", "yard", 27, 0, 30, 0.05, 16),
             F.box("YardBackWall", "wall", 35.2, 0, 30, 2.2, 0.4),
             F.box("YardLeftWall", "wall", 27, -15.2, 0.4, 2.2, 16),
             F.box("YardRightWall", "wall", 27, 15.2, 0.4, 2.2, 16),
             F.box("YardFrontWallL", "wall", 19.2, -9, 12, 1.0, 0.4),
             F.box("YardFrontWallR", "wall", 19.2, 9, 12, 1.0, 0.4),
             crate("Crate0", 23, -6), crate("Crate1", 23, 6), crate("Crate2", 23, 7.2), crate("Crate3", 23, 6.6, y=1.2)]
    for i, (s, width, height) in enumerate([(-40, 12, 16), (-26, 10, 14), (-14, 12, 8), (0, 14, 11), (14, 10, 9),
                                            (26, 12, 13), (40, 10, 10)]):
        parts.append(F.box(f"Back{i}", ("brick", "plaster")[i % 2], 62, s, width, height, 12))
        parts.append(F.box(f"BackRoof{i}", "roof", 62, s, width + 0.4, 0.4, 12.4, y=height))
    for i, (f, s, height) in enumerate([(3, -16, 9), (30, -36, 8), (30, 36, 11), (-6, -26, 14),
                                        (-6, 26, 12)]):
        parts.append(F.box(f"Side{i}", ("plaster", "brick", "concrete")[i % 3], f, s, 9, height, 10))
    parts += [F.cylinder("Lamp0", "gunmetal", 12, -8, 0.1, 5), F.cylinder("Lamp1", "gunmetal", 12, 8, 0.1, 5)]
    return parts


def harbour(roof):
    """A quay with stacked containers and cranes, warehouses to the sides and a ship moored at its edge."""
    parts = [ground("quay", size=140), *vantage(roof, "warehouse", "roof", "warehouse"),
             F.box("Water", "water", 150, 0, 400, 1, 160, y=-1.6, tag="Water")]
    stacks = [(24, -12, 2), (26, 13, 1), (34, -16, 1), (44, 19, 3), (50, -21, 2), (62, 23, 1)]
    colours = ("container_red", "container_blue", "container_green")
    for i, (f, s, high) in enumerate(stacks):
        for level in range(high):
            parts.append(F.box(f"Container{i}_{level}", colours[(i + level) % 3], f, s, 6, 2.6, 2.5, y=2.6 * level))
    for i, s in enumerate((-24, 24)):
        parts += [F.box(f"CraneLeg{i}", "crane", 40, s, 1.2, 22, 1.2),
                  F.box(f"CraneArm{i}", "crane", 48, s, 1.2, 1.2, 20, y=22)]
    for i, (f, s) in enumerate([(-2, -22), (-2, 22), (20, -32), (20, 32)]):
        parts.append(F.box(f"Warehouse{i}", "warehouse", f, s, 14, 9, 18))
    parts += [F.box("Hull", "hull", 78, 0, 44, 4, 10, y=-1.5),
              F.box("Bridge", "cabin", 78, 12, 8, 5, 7, y=2.5),
              F.cylinder("Funnel", "container_red", 78, 12, 1.2, 4, y=7.5)]
    parts += [F.cylinder(f"Bollard{i}", "bollard", 69, s, 0.3, 0.7) for i, s in enumerate((-16, -4, 8, 20))]
    return parts


def desert(roof):
    """A base behind mud walls: sandbag nests, flat-roofed huts, a parked lorry and a water tower."""
    parts = [ground("sand"), *vantage(roof, "mud", "mud_dark", "mud"),
             F.box("WallFront", "mud", 16, 0, 70, 1.6, 0.8),
             F.box("WallLeft", "mud", 45, -35, 0.8, 2.4, 58),
             F.box("WallRight", "mud", 45, 35, 0.8, 2.4, 58),
             F.box("WallBack", "mud", 74, 0, 70, 2.4, 0.8)]
    for i, (f, s) in enumerate([(26, -8), (30, 10), (44, -4), (52, 14)]):
        parts += [F.box(f"Sandbags{i}", "sandbag", f, s, 3.2, 0.9, 0.9),
                  F.box(f"SandbagsSide{i}", "sandbag", f + 1.2, s - 1.9, 0.9, 0.9, 3.2)]
    for i, (f, s, w) in enumerate([(64, -22, 10), (64, -6, 8), (66, 12, 12), (40, -28, 8), (40, 28, 8)]):
        parts += [F.box(f"Hut{i}", "mud", f, s, w, 4, 7),
                  F.box(f"HutRoof{i}", "mud_dark", f, s, w + 0.6, 0.3, 7.6, y=4)]
    parts += truck("Lorry", 36, 20, "truck_tan")
    parts += [F.box(f"TowerLeg{i}", "tower_steel", 58 + df, -30 + ds, 0.3, 7, 0.3)
              for i, (df, ds) in enumerate([(-1.2, -1.2), (-1.2, 1.2), (1.2, -1.2), (1.2, 1.2)])]
    parts.append(F.cylinder("WaterTank", "tower_steel", 58, -30, 2, 2.5, y=7))
    return parts


def snow(roof):
    """A pass between rocks: pines, log cabins, a snowcat and rocks to hide behind."""
    parts = [ground("snow"), *vantage(roof, "rock", "rock", "rock")]
    for i, (f, s, w, h) in enumerate([(20, -30, 16, 12), (30, 34, 18, 16), (80, -40, 30, 30), (90, 30, 40, 36),
                                      (110, 0, 60, 26), (-10, -24, 12, 18), (-10, 24, 12, 20)]):
        parts.append(F.ball(f"Rock{i}", "rock", f, s, w, h, y=-h * 0.3))
    for i, (f, s) in enumerate([(26, -6), (34, 7), (46, -12), (58, 4)]):
        parts.append(F.ball(f"Boulder{i}", "rock", f, s, 2.6, 1.4, y=-0.2))
    pines = [(40, -20), (48, 22), (62, -18), (70, 16), (52, -26), (66, 26), (16, -18), (18, 20)]
    for i, (f, s) in enumerate(pines):
        parts += [F.cylinder(f"Trunk{i}", "bark", f, s, 0.3, 3, tag="Tree"),
                  F.ball(f"Pine{i}", "pine", f, s, 3.4, 7, y=2.2, tag="Tree")]
    for i, (f, s) in enumerate([(54, -6), (64, 10)]):
        parts += [F.box(f"Cabin{i}", "log", f, s, 7, 3.4, 5, tag="Wood"),
                  F.box(f"CabinRoof{i}", "snow", f, s, 7.6, 0.6, 5.6, y=3.4)]
    parts += [F.box("Snowcat", "snowcat", 38, -2, 3.6, 1.8, 2.2, y=0.4), F.box("Tracks", "tyre", 38, -2, 4, 0.6, 2.6)]
    return parts


def jungle(roof):
    """A clearing by a river: a stilt lookout for the player, huts on stilts, crates and tall trees around."""
    parts = [ground("jungle_ground"), *tower(roof, "plank", "plank", "plank"),
             F.box("River", "river", 14, 0, 200, 0.3, 6, y=-0.2, tag="Water")]
    for i, (f, s) in enumerate([(40, -14), (52, 12), (60, -4)]):
        parts += [F.box(f"Hut{i}", "plank", f, s, 6, 2.8, 5, y=1.2, tag="Wood"),
                  F.box(f"HutRoof{i}", "thatch", f, s, 7.4, 0.8, 6.4, y=4.0),
                  F.box(f"HutStilts{i}", "plank", f, s, 5.4, 1.2, 4.4, tag="Wood")]
    trees = [(22, -26), (30, 30), (48, -30), (66, 28), (74, -20), (80, 8), (20, 24), (34, -34), (-2, -18), (-2, 18)]
    for i, (f, s) in enumerate(trees):
        parts += [F.cylinder(f"Trunk{i}", "bark", f, s, 0.5, 9, tag="Tree"),
                  F.ball(f"Canopy{i}", ("canopy", "canopy_dark")[i % 2], f, s, 9, 5, y=8, tag="Tree")]
    parts += [crate("Crate0", 26, -9), crate("Crate1", 26, -7.8), crate("Crate2", 34, 10),
              crate("Crate3", 26, -8.4, y=1.2)]
    parts += truck("Jeep", 46, 15, "jeep", turn=60)
    return parts


# The arenas -------------------------------------------------------------------------------------------------
# Laid out like the settings, the spawn at the origin on the ground and the line of sight along +z. What the
# targets stand in and the zombies walk through is kept low, so the line of fire stays open.


def shooting_range(_height):
    """A range on a spring morning: a concrete firing point between sandbags with the range hut beside it,
    white lanes with distance boards, a berm along each side and a high one behind the targets, flags on
    poles."""
    parts = [ground("range_grass"),
             F.box("FiringPad", "range_pad", 0, 0, 14, 0.1, 6),
             F.box("Sandbags", "sandbag", 2.6, 4.2, 3.2, 0.6, 0.8),
             F.box("SandbagsLeft", "sandbag", 2.6, -4.2, 3.2, 0.6, 0.8),
             F.box("RangeHut", "plaster", -4, -12, 6, 3, 4),
             F.box("RangeHutRoof", "range_roof", -4, -12, 6.6, 0.3, 4.6, y=3)]
    for i, s in enumerate((-21, -7, 7, 21)):
        parts.append(F.box(f"Lane{i}", "range_lane", 58, s, 0.25, 0.03, 100))
    for i, f in enumerate((25, 50, 75, 100)):
        for j, s in enumerate((-24, 24)):
            parts += [F.box(f"Board{i}_{j}Post", "plank", f, s, 0.15, 1.6, 0.15, tag="Wood"),
                      F.box(f"Board{i}_{j}", "sign", f, s, 1.4, 0.9, 0.1, y=1.6, tag="Wood")]
    for i, s in enumerate((-40, 40)):
        parts.append(F.ball(f"Berm{i}", "berm", 55, s, 14, 7, y=-2.5))
        parts += [F.cylinder(f"FlagPole{i}", "gunmetal", 30, s * 0.75, 0.08, 7),
                  F.box(f"Flag{i}", "flag", 30, s * 0.75 + 0.9, 1.6, 1.0, 0.05, y=5.8)]
    parts.append(F.box("BackBerm", "berm", 112, 0, 100, 9, 8))
    trees = [(120, -60), (126, -30), (124, 34), (118, 62), (80, -62), (84, 64), (20, -50), (16, 52)]
    for i, (f, s) in enumerate(trees):
        parts += [F.cylinder(f"Trunk{i}", "bark", f, s, 0.4, 6, tag="Tree"),
                  F.ball(f"Crown{i}", ("canopy", "canopy_dark")[i % 2], f, s, 7, 7, y=5, tag="Tree")]
    return parts


def graveyard(_height):
    """A graveyard at night: rows of stones and crosses in the rifleman's field, dead trees, an iron fence
    and a crypt beyond the zombies' ground, lanterns by the gate behind him."""
    parts = [ground("graveyard")]
    for i in range(18):
        f, s = 14 + 6 * (i % 3) + (i * 7) % 4, -40 + 5 * i
        if abs(s) < 4:
            continue
        if i % 3 == 1:
            parts += [F.box(f"Cross{i}", "grave", f, s, 0.18, 1.4, 0.18),
                      F.box(f"CrossBar{i}", "grave", f, s, 0.8, 0.16, 0.18, y=0.9)]
        else:
            parts.append(F.box(f"Grave{i}", ("grave", "grave_dark")[i % 2], f, s, 0.9, 1.0 + 0.1 * (i % 4), 0.25))
    for i, (f, s) in enumerate([(44, -30), (48, 10), (42, 34), (20, -46), (24, 46)]):
        parts += [F.cylinder(f"DeadTree{i}", "dead_tree", f, s, 0.3, 7, tag="Tree"),
                  F.box(f"Branch{i}", "dead_tree", f, s + 1, 2.6, 0.2, 0.2, y=4.5, turn=30, tag="Tree"),
                  F.box(f"BranchHigh{i}", "dead_tree", f, s - 0.8, 1.8, 0.16, 0.16, y=5.8, turn=-40, tag="Tree")]
    for i in range(15):
        parts.append(F.box(f"Railing{i}", "iron", 52, -56 + 8 * i, 0.1, 1.8, 0.1))
    parts += [F.box("FenceRail", "iron", 52, 0, 112, 0.08, 0.08, y=1.6),
              F.box("Crypt", "crypt", 66, -6, 10, 6, 8),
              F.box("CryptRoof", "grave_dark", 66, -6, 11, 0.6, 9, y=6),
              F.box("CryptDoor", "iron", 61.95, -6, 2.2, 3.2, 0.1),
              F.box("GatePostLeft", "crypt", -4, -3, 0.8, 2.6, 0.8),
              F.box("GatePostRight", "crypt", -4, 3, 0.8, 2.6, 0.8),
              F.box("LanternLeft", "lantern", -4, -3, 0.35, 0.45, 0.35, y=2.6),
              F.box("LanternRight", "lantern", -4, 3, 0.35, 0.45, 0.35, y=2.6)]
    for i, s in enumerate((-16, 16)):
        parts.append(F.box(f"Wall{i}", "crypt", -4, s, 26, 1.4, 0.6))
    return parts


def prison_camp(height):
    """A prison camp at night: the sniper's watchtower, a yard of packed earth where the prisoners stand, barracks
    on either side, a wire fence and searchlight masts behind the zombies' ground, sandbags by the tower."""
    parts = [ground("camp_ground"), F.box("Tower", "watch_wood", -1, 0, 5, height, 5, y=-0.05, tag="Wood"),
             F.box("Yard", "sand", 26, 0, 30, 0.05, 16)]
    for i, (f, s) in enumerate([(22, -28), (34, -28), (22, 28), (34, 28)]):
        parts += [F.box(f"Barracks{i}", "barracks", f, s, 10, 3.2, 8),
                  F.box(f"BarracksRoof{i}", "camp_roof", f, s, 10.8, 0.4, 8.8, y=3.2)]
    for i in range(13):
        parts.append(F.box(f"FencePost{i}", "fence", 72, -48 + 8 * i, 0.15, 3, 0.15))
    parts += [F.box("FenceWire", "fence", 72, 0, 96, 0.06, 0.06, y=2.2),
              F.box("FenceWireLow", "fence", 72, 0, 96, 0.06, 0.06, y=1.2)]
    for i, s in enumerate((-40, 40)):
        parts += [F.cylinder(f"Mast{i}", "gunmetal", 68, s, 0.2, 10),
                  F.box(f"Searchlight{i}", "searchlight", 68, s, 1.0, 0.7, 0.7, y=10)]
    for i, s in enumerate((-4, 4)):
        parts.append(F.box(f"Sandbags{i}", "sandbag", 3, s, 3, 0.9, 0.9))
    parts += truck("Lorry", 10, -16, "truck_tan", turn=20)
    return parts


ARENA_BUILDERS = {"Practice": shooting_range, "RifleZombies": graveyard, "PrisonerZombies": prison_camp}


def arena_place(a):
    """An arena row's place as a template, named after the row."""
    return obj(f"Place{a.name}", [], ARENA_BUILDERS[a.name](a.height))


# The stages --------------------------------------------------------------------------------------------------


def menu_backdrop():
    """What stands behind the character on the menu's stage, laid out around the stage's origin with its camera
    looking along +z: an outpost at sunset, sandbags, crates under a camouflage net, a jeep, a radio mast,
    tents and hills."""
    # The ground lies just below the stage's disc.
    parts = [F.box("Ground", "outpost_ground", 30, 0, 200, 1, 120, y=-1.12),
             F.box("SandbagsBack", "sandbag", 5.5, 0, 7, 0.9, 0.9),
             F.box("SandbagsLeft", "sandbag", 4.5, -3.8, 0.9, 0.9, 2.6),
             F.box("SandbagsTop", "sandbag", 5.5, -1.5, 3.5, 0.45, 0.8, y=0.9),
             crate("Crate0", 7.5, 4.5), crate("Crate1", 7.5, 5.8), crate("Crate2", 7.5, 5.1, y=1.2),
             F.box("Net", "net", 8.5, 5, 6, 0.1, 4, y=3.0),
             F.cylinder("NetPole0", "plank", 6.8, 2.4, 0.06, 3.0), F.cylinder("NetPole1", "plank", 6.8, 7.6, 0.06, 3.0),
             F.cylinder("Mast", "gunmetal", 14, -7, 0.12, 14), F.box("MastDish", "gunmetal", 14, -7, 1.2, 0.8, 0.2, y=11),
             F.box("TentA", "tent", 18, -2, 6, 3, 5), F.box("TentARoof", "net", 18, -2, 6.6, 0.3, 5.6, y=3),
             F.box("TentB", "tent", 22, 9, 5, 2.6, 4), F.box("TentBRoof", "net", 22, 9, 5.6, 0.3, 4.6, y=2.6)]
    parts += truck("Jeep", 11, -2.5, "jeep", turn=70)
    for i, (f, s, w, h) in enumerate([(70, -40, 60, 18), (80, 10, 70, 24), (76, 55, 50, 16), (60, -80, 40, 12)]):
        parts.append(F.ball(f"Hill{i}", "hill", f, s, w, h, y=-h * 0.4))
    return parts


def shop_backdrop():
    """The armoury the shop's preview stands in, around the stage's origin with its camera looking along -z: a
    back wall of gun racks and lockers, side walls, a striped floor and hanging lamps."""
    def back(f):  # the camera looks along -z: "ahead" of the shop camera is -z
        return -f
    floor = -1.15  # just below the stage's disc
    parts = [F.box("Floor", "armoury_floor", back(8), 0, 24, 0.2, 20, y=floor - 0.2),
             F.box("StripeLeft", "stripe", back(8), -4, 0.25, 0.02, 16, y=floor),
             F.box("StripeRight", "stripe", back(8), 3.4, 0.25, 0.02, 16, y=floor),
             F.box("BackWall", "armoury_wall", back(15), 0, 24, 10, 0.4, y=floor),
             F.box("LeftWall", "armoury_wall", back(8), -8, 0.4, 10, 16, y=floor),
             F.box("RightWall", "armoury_wall", back(8), 8, 0.4, 10, 16, y=floor)]
    for i, s in enumerate((-5.2, -3.4, 3.0, 4.8)):
        parts.append(F.box(f"Rack{i}", "rack", back(14.6), s, 1.5, 2.6, 0.4, y=floor))
        parts += [F.box(f"RackGun{i}_{g}", "gunmetal", back(14.35), s - 0.5 + 0.5 * g, 0.08, 1.6, 0.12, y=floor + 0.4)
                  for g in range(3)]
    for i, s in enumerate((-7.2, -6.4, 6.4, 7.2)):
        parts.append(F.box(f"Locker{i}", "locker", back(12), s, 0.75, 2.2, 0.6, y=floor))
    parts += [crate("Crate0", back(11), -2.8, y=floor), crate("Crate1", back(11.2), 1.6, size=0.9, y=floor),
              F.box("LampLeft", "lamp", back(9), -2.5, 0.9, 0.08, 0.35, y=3.2),
              F.box("LampRight", "lamp", back(9), 2.5, 0.9, 0.08, 0.35, y=3.2)]
    return parts


BUILDERS = {TOWN.name: town, HARBOUR.name: harbour, DESERT.name: desert, SNOW.name: snow, JUNGLE.name: jungle}


def templates(places):
    """One template a setting, named after it, for the roof heights the missions use."""
    made = {}
    for place in places:
        made[template_name(place)] = obj(template_name(place), [], BUILDERS[place.name](place.roof))
    return made


def template_name(place):
    return "Place" + place.name.title().replace(" ", "")


# A carrier mission rides out in front of the spawn and its jeeps cross ahead: the setting's pieces standing
# in this stretch (ahead from the back to the front, up to the side either way) are left out, and so is the
# vantage, so that nothing stands on the routes or between the truck and the riders.
CARRIER_CLEAR_BACK, CARRIER_CLEAR_FRONT, CARRIER_CLEAR_SIDE = -12.0, 55.0, 30.0
VANTAGE_PIECES = ("Vantage", "VantageRoof", "Parapet", "ParapetLeft", "ParapetRight", "Floor", "Rail",
                  "RailLeft", "RailRight")


def _on_the_ride(piece):
    """Whether a piece's footprint reaches into the stretch a carrier mission rides and fights in."""
    side, _, ahead = piece["transform"]["position"]
    width, _, depth = piece["transform"]["scale"]
    if piece["transform"]["rotation"][1]:
        width = depth = max(width, depth)
    return (ahead + depth / 2 > CARRIER_CLEAR_BACK and ahead - depth / 2 < CARRIER_CLEAR_FRONT
            and abs(side) - width / 2 < CARRIER_CLEAR_SIDE)


def carrier_ground(place):
    """A carrier mission rides the open ground of its setting: its buildings and props stand around the ride,
    none on it; the ground is the setting's own."""
    pieces = [p for p in BUILDERS[place.name](place.roof)
              if p["name"] not in VANTAGE_PIECES and not p["name"].startswith("Leg")]
    # A tree's trunk and crown, a hut and its roof share their middle and go or stay together.
    middle = lambda p: (p["transform"]["position"][0], p["transform"]["position"][2])
    cleared = {middle(p) for p in pieces if p["name"] != "Ground" and _on_the_ride(p)}
    kept = [p for p in pieces if p["name"] == "Ground" or middle(p) not in cleared]
    return obj("Carrier" + template_name(place), [], kept)
