"""The mission table: one row per mission of the game, and the few ways the tests' scene differs from it.

A row says where the mission is (its place, the spawn on the vantage roof and the way the player faces), the
weapon it is played with, how many kills end it and who and what stands in front of the player. Positions
in front of the player are (ahead, side) in metres: `ahead` along the line of sight from the spawn, `side`
to its right, on the place's ground; figures face the player unless turned.

game_scene_missions.py turns a row into the mission's scene objects; make_game_scene.py places them.
"""
import math
from dataclasses import dataclass, field, replace

# Weapon kinds: each but the sniper rifle sets a flag of the mission's LevelData.
SNIPER, RIFLE, BOW, CROSSBOW = "sniper", "rifle", "bow", "crossbow"


@dataclass(frozen=True)
class Place:
    name: str
    roof: float  # height the player stands at
    ground: float  # height the figures stand at
    streets: bool = False  # a street, a walled yard and houses in front of the roof


# The vantage roofs are this high.
ROOF = 12.0
TOWN = Place("town", ROOF, 0.0, streets=True)
FIELD = Place("field", ROOF, 0.0)
# The tests' missions are flat: the player stands level with the figures.
TEST_GROUND = Place("test ground", 5.0, 5.0)


@dataclass(frozen=True)
class Post:
    """Where a soldier or a civilian stands; with `walk`, it walks that far away from the player and back."""
    ahead: float
    side: float
    walk: float = 0.0
    turn: float = 0.0  # degrees away from facing the player


@dataclass(frozen=True)
class Placed:
    """A copy of a scene template in front of the player: a vehicle, a prop, a static target or a boss.
    `set` gives fields of the copy's components: {"Component": {"Field": value}}."""
    template: str
    name: str
    ahead: float
    side: float
    turn: float = 0.0
    set: dict = field(default_factory=dict)
    up: float = 0.0  # metres above the ground, for things that stand on their middle (a barrel)


@dataclass(frozen=True)
class Driven:
    """A vehicle copied from a scene template that drives through `route` from its first point: points are
    (ahead, side) or (ahead, side, up) in metres, like the other positions. `set` as for Placed."""
    template: str
    name: str
    route: tuple
    set: dict = field(default_factory=dict)
    turn: float = None  # facing like a placed thing instead of toward the route's second point


@dataclass(frozen=True)
class Stop:
    """A post of a walking mission on the vantage roof, (ahead, side) from the spawn; on arrival the player
    faces `turn` degrees from the spawn's facing, where the camera's limits then centre."""
    ahead: float
    side: float
    turn: float = 0.0


@dataclass(frozen=True)
class Boss:
    """A mission's boss: a soldier who counts as the boss. With a route of four (ahead, side) points he does not
    shoot back: the first shot sends him running along it, and he gets away at its end unless killed."""
    ahead: float
    side: float
    route: tuple = ()


@dataclass(frozen=True)
class CamTrigger:
    """A volume on a walker's path, (ahead, side) from the spawn on the roof: walking through it sweeps the
    camera's limits to `turn` degrees from the spawn's facing."""
    ahead: float
    side: float
    turn: float


def line(count, ahead=25.0, spacing=4.0, walk=0.0):
    """`count` soldiers side by side across the line of sight, centred on it."""
    return tuple(Post(ahead, (i - (count - 1) / 2) * spacing, walk) for i in range(count))


# Where the walking missions' player goes after kills 1, 2 and 3: the roof's front left corner, its front
# right corner, its back right corner, each looking out over its own stretch of ground.
WALK_POSTS = (Stop(1.5, -4.5, -35), Stop(1.5, 4.5, 35), Stop(-4, 4.5, 75))
# Who stands where in a walking mission: one soldier ahead at the start, one in front of each post, and the
# boss beside the last post's soldier. NoOfEnemy is all five.
WALK_START = (Post(25, 0),)
WALK_GROUPS = ((Post(22, -18.8),), (Post(22, 18.8),), (Post(2.5, 28.6),), (Boss(6, 31),))
# Halfway along the front of the roof the camera starts turning to the second post's ground.
WALK_SWEEP = (CamTrigger(1.5, 2.5, 35),)
# An escaping boss's run: off to the right and away, past the reach of the first post's view.
RUN_AWAY = ((32, 14), (36, 20), (42, 22), (48, 26))
CLEAR = "Task {no}: clear the compound.//nEvery shot gives you away."
# A civilian walking the edge of the yard.
STROLLER = Post(25, 10, walk=6)


@dataclass(frozen=True)
class Mission:
    no: int
    place: Place
    spawn: tuple  # (x, z) of the player's spawn; its height is the place's roof
    yaw: float  # the way the player faces at the spawn, in degrees
    weapon: str
    kills: int  # NoOfEnemy: the kills that end the mission
    soldiers: tuple = ()
    civilians: tuple = ()
    carrier: bool = False  # the player rides the mission's vehicle named "Carrier", its soldiers ride theirs
    vehicles: tuple = ()  # Driven (or Placed) vehicles
    props: tuple = ()
    targets: tuple = ()  # static targets
    bosses: tuple = ()  # Boss entries beside the soldiers
    walk_posts: tuple = WALK_POSTS
    cam_triggers: tuple = ()
    groups: tuple = ((), (), (), ())  # soldiers (posts) and bosses of a walking mission's four stages
    brief: str = CLEAR  # the briefing; {no} is the mission's number as the player reads it
    rules: dict = field(default_factory=dict)  # further LevelData fields of the mission, by name


# Vehicles, props and static targets of the missions below.
def circle(ahead, side, radius, up, points=8):
    """A helicopter's loop around (ahead, side), `up` metres over the ground."""
    return tuple((ahead + radius * math.cos(a), side + radius * math.sin(a), up)
                 for a in (i * 2 * math.pi / points for i in range(points)))


def barrel(name, ahead, side):
    return Placed("Barrel", name, ahead, side, up=0.55)


def jeep(name, route, **fields):
    """A jeep with two soldiers riding it; in a carrier mission their deaths blow it up."""
    return Driven("Jeep", name, route, set={"ObjectMoverAI": fields} if fields else {})


# The truck the player rides, driving forward and back along the line of sight.
CARRIER = Driven("Carrier", "Carrier", ((-6, 0), (8, 0)))
CONVOY_ROAD = ((38, -45), (38, 45))
ESCORT = "Task {no}: the supply truck must reach the gate.//nKeep the road clear."
RESCUE = "Task {no}: shoot the cage's lock.//nThe prisoner will run for it."
CARRIERS = "Task {no}: they ride, you ride.//nDrop the riders and their jeeps go up."
MASTS = "Task {no}: bring down the radio masts.//nThe guard by the first one goes with it."
TANKS = "Task {no}: burn their fuel.//nThree tanks, two guards."
HARVEST = "Task {no}: their field feeds the camp.//nThe drum beside it will light it."
CONVOY = "Task {no}: a convoy is passing.//nThree shots stop a jeep for good."
HELI = "Task {no}: a helicopter watches the camp.//nBring it down with the guards."

# What the missions hold besides soldiers: barrels beside soldiers in 2, 5, 20 and 25; the player rides a
# truck against jeep riders in 7, 17 and 22 (carriers); an escort ends at a finish gate in 8; a helicopter
# circles in 10; radio masts stand in 15 (one with its guard); a convoy of jeeps passes in 16; fuel tanks in
# 18 and 25; a prisoner's cage in 21; a field that burns in 23. The town's traffic (missions 0 to 2) is laid
# out with the town's looks. None of these missions has a rule of its own by number.
M = Mission


def walking(no, spawn, yaw, sweep=True):
    """A walking boss mission: five kills from post to post along the roof. The game makes a mission walk by
    its number (src/game/MissionRules.h), so walks and bosses go to the numbers listed there."""
    return M(no, FIELD, spawn, yaw, SNIPER, 5, soldiers=WALK_START, groups=WALK_GROUPS,
             cam_triggers=WALK_SWEEP if sweep else ())


MISSIONS = (
    # no place spawn     yaw weapon kills, then who and what stands in front of the player
    M(0, TOWN, (10, 20), 30, SNIPER, 2, soldiers=line(2, walk=5), civilians=(STROLLER,)),
    M(1, TOWN, (11, 20), 31, SNIPER, 3, soldiers=line(3, walk=5), civilians=(STROLLER,)),
    M(2, TOWN, (12, 20), 32, SNIPER, 4, soldiers=line(4, walk=5), civilians=(STROLLER,), props=(barrel("Barrel0", 25, 0),)),
    M(3, FIELD, (13, 20), 33, SNIPER, 5, soldiers=line(5), civilians=(STROLLER,)),
    walking(4, (14, 20), 34),
    M(5, FIELD, (15, 20), 35, SNIPER, 3, soldiers=line(3), props=(barrel("Barrel0", 25.5, -2),)),
    M(6, FIELD, (16, 20), 36, SNIPER, 4, soldiers=line(4), civilians=(STROLLER,)),
    M(7, FIELD, (17, 20), 37, SNIPER, 4, carrier=True, brief=CARRIERS,
      vehicles=(CARRIER, jeep("Jeep0", ((35, -25), (35, 25))), jeep("Jeep1", ((48, 20), (48, -20))))),
    M(8, FIELD, (18, 20), 38, SNIPER, 3, soldiers=line(3, ahead=32), brief=ESCORT,
      vehicles=(Driven("CarBlue", "Supply", ((22, -45), (22, 40)),
                       set={"ObjectMoverAI": {"Speed": 2, "Switchable": True, "NotLooped": True}}),),
      props=(Placed("FinishLine", "Gate", 22, 30, turn=90),)),
    walking(9, (19, 20), 39),
    M(10, FIELD, (20, 20), 40, SNIPER, 4, brief=HELI, soldiers=line(3),
       vehicles=(Driven("Helicopter", "Heli0", circle(45, 0, 15, 14)),)),
    M(11, FIELD, (21, 20), 41, BOW, 5, soldiers=line(5)),
    M(12, FIELD, (22, 20), 42, SNIPER, 2, soldiers=line(2)),
    M(13, FIELD, (23, 20), 43, SNIPER, 3, soldiers=line(3)),
    M(14, FIELD, (24, 20), 44, SNIPER, 4, soldiers=line(3), bosses=(Boss(30, 8, RUN_AWAY),)),
    M(15, FIELD, (25, 20), 45, SNIPER, 4, brief=MASTS, soldiers=line(2),
       targets=(Placed("RadioMast", "Mast0", 32, -8, set={"StaticEnemy": {
                    "HasEnemy": True, "Ac": "Missions/M15/Soldier0#AiController"}}),
                Placed("RadioMast", "Mast1", 40, 10))),
    M(16, FIELD, (26, 20), 46, SNIPER, 6, brief=CONVOY,
       vehicles=tuple(jeep(f"Jeep{i}", ((38, -45 - 9 * i),) + CONVOY_ROAD) for i in range(3))),
    M(17, FIELD, (27, 20), 47, SNIPER, 4, carrier=True, brief=CARRIERS,
       vehicles=(CARRIER, jeep("Jeep0", ((30, -20), (30, 20)), FreezeRot=True),
                 jeep("Jeep1", ((42, 25), (42, -25))))),
    M(18, FIELD, (28, 20), 48, SNIPER, 5, brief=TANKS, soldiers=line(2),
       targets=tuple(Placed("FuelTank", f"Tank{i}", 36, -10 + 10 * i) for i in range(3))),
    walking(19, (29, 20), 49),
    M(20, FIELD, (30, 20), 50, SNIPER, 4, soldiers=line(2) + line(2, ahead=40),
       props=(barrel("Barrel0", 25, 0), barrel("Barrel1", 40, 0))),
    M(21, FIELD, (31, 20), 51, SNIPER, 4, soldiers=line(3, ahead=30), brief=RESCUE,
       targets=(Placed("Cage", "Cage", 24, 8, set={"StaticEnemy": {"Task": "Missions/M21/Prisoner#TaskMini"}}),),
       props=(Placed("Prisoner", "Prisoner", 24, 8, set={"TaskMini": {"RunAwayPos": "Missions/M21/Shed"}}),
              Placed("Shed", "Shed", 32, 34, turn=-60))),
    M(22, FIELD, (32, 20), 52, SNIPER, 6, carrier=True, brief=CARRIERS,
       vehicles=(CARRIER, *(jeep(f"Jeep{i}", ((34 + 8 * i, -25 + 50 * (i % 2)), (34 + 8 * i, 25 - 50 * (i % 2))))
                            for i in range(3)))),
    M(23, FIELD, (33, 20), 53, SNIPER, 4, brief=HARVEST, soldiers=line(3),
       targets=(Placed("FuelDrum", "Drum", 26, -9, set={"StaticEnemy": {"Task": "Missions/M23/Field#TaskMini"}}),),
       props=(Placed("Field", "Field", 30, -20, turn=90),)),
    walking(24, (34, 20), 54, sweep=False),
    M(25, FIELD, (35, 20), 55, SNIPER, 4, soldiers=line(3), props=(barrel("Barrel0", 25.5, 2),),
       targets=(Placed("FuelTank", "Tank0", 34, -12),)),
    M(26, FIELD, (36, 20), 56, SNIPER, 4, soldiers=line(3), bosses=(Boss(32, 0),)),
    M(27, FIELD, (37, 20), 57, SNIPER, 5, soldiers=line(5)),
    M(28, FIELD, (38, 20), 58, SNIPER, 2, soldiers=line(2)),
    M(29, FIELD, (39, 20), 59, SNIPER, 3, soldiers=line(2), bosses=(Boss(30, -8, RUN_AWAY),)),
    M(30, FIELD, (40, 20), 60, SNIPER, 4, soldiers=line(4)),
    M(31, FIELD, (41, 20), 61, SNIPER, 5, soldiers=line(5), civilians=(STROLLER,)),
    M(32, FIELD, (42, 20), 62, SNIPER, 2, soldiers=line(2)),
    M(33, FIELD, (43, 20), 63, BOW, 3, soldiers=line(3)),
    walking(34, (44, 20), 64, sweep=False),
    M(35, FIELD, (45, 20), 65, CROSSBOW, 4, soldiers=line(4)),
    M(36, FIELD, (46, 20), 66, SNIPER, 2, soldiers=line(2)),
    M(37, FIELD, (47, 20), 67, SNIPER, 3, soldiers=line(3)),
    M(38, FIELD, (48, 20), 68, SNIPER, 4, soldiers=line(4)),
    M(39, FIELD, (49, 20), 69, SNIPER, 5, soldiers=line(4), bosses=(Boss(32, 0),)),
    M(40, FIELD, (50, 20), 70, SNIPER, 2, soldiers=line(2)),
    M(41, FIELD, (51, 20), 71, SNIPER, 3, soldiers=line(3), civilians=(STROLLER,)),
    M(42, FIELD, (52, 20), 72, SNIPER, 4, soldiers=line(4)),
    M(43, FIELD, (53, 20), 73, SNIPER, 5, soldiers=line(5)),
    M(44, FIELD, (54, 20), 74, SNIPER, 3, soldiers=line(2), bosses=(Boss(30, 8, RUN_AWAY),)),
    M(45, FIELD, (55, 20), 75, SNIPER, 3, soldiers=line(3)),
    M(46, FIELD, (56, 20), 76, SNIPER, 4, soldiers=line(4)),
    M(47, FIELD, (57, 20), 77, SNIPER, 5, soldiers=line(5)),
    M(48, FIELD, (58, 20), 78, SNIPER, 2, soldiers=line(2)),
    M(49, FIELD, (59, 20), 79, SNIPER, 4, soldiers=line(3), bosses=(Boss(32, 0),)),
)

# The tests' scene: every mission flat, empty and sniper-played with three kills to make, except the few
# missions that the tests play. Mission 0 is the whole-mission test's: two soldiers and a civilian.
FIXTURE_EVERY_MISSION = dict(place=TEST_GROUND, weapon=SNIPER, kills=3, soldiers=(), civilians=(),
                             carrier=False, vehicles=(), props=(), targets=(), groups=((), (), (), ()), bosses=(),
                             cam_triggers=(), brief="Task {no}//nTake the shot")
FIXTURE_MISSIONS = {
    0: dict(kills=2, soldiers=line(2), civilians=(STROLLER,)),
    1: dict(soldiers=line(3), civilians=(STROLLER,)),
    5: dict(weapon=RIFLE, soldiers=line(3)),
    7: dict(kills=2, carrier=True, vehicles=(Driven("Carrier", "Carrier", ((0, 0), (10, 0))),
                                             jeep("Jeep0", ((25, 0),), CanRun=False))),
    8: dict(kills=2, soldiers=line(2), props=(barrel("Barrel", 25, 0),)),
    11: dict(weapon=BOW, soldiers=line(3)),
    13: dict(weapon=CROSSBOW, soldiers=line(3)),
    # The walking boss mission as the game has it, and a boss who runs when the first shot is fired.
    4: dict(kills=5, soldiers=WALK_START, groups=WALK_GROUPS, cam_triggers=WALK_SWEEP),
    14: dict(kills=2, soldiers=line(1, ahead=20), bosses=(Boss(25, 6, RUN_AWAY),)),
}


# Free-play arenas ------------------------------------------------------------------------------------------

PRACTICE, RIFLE_ZOMBIES, PRISONER_ZOMBIES = "practice", "rifle zombies", "prisoner zombies"


def around(distance, degrees):
    """(ahead, side) of a point `distance` metres out, `degrees` to the right of the line of sight."""
    yaw = math.radians(degrees)
    return (round(distance * math.cos(yaw), 3), round(distance * math.sin(yaw), 3))


@dataclass(frozen=True)
class Arena:
    """A free-play arena, facing +z from its spawn; positions are (ahead, side) from the spawn, on the ground.
    `points` are the practice range's targets or zombie mode's spawn points (its waves use 0, 1, 3, 5, 6);
    `pickups` are zombie mode's pick-up points (0 to 2 barrels, 3 to 5 power-ups); `prisoners` stand in the
    prisoner form's yard. The sniper's spawn stands `height` above the ground."""
    name: str
    kind: str
    spawn: tuple  # (x, z)
    height: float = 0.0
    points: tuple = ()
    pickups: tuple = ()
    prisoners: tuple = ()


# The order is the manager's PracticeModes and the command line's --arena N.
ARENAS = (
    # Targets at varied distances within the sniper's 20 degrees either way.
    Arena("Practice", PRACTICE, (600, 0),
          points=(around(18, -12), around(26, 8), around(35, -4), around(48, 14), around(62, -15), around(80, 3),
                  around(100, -8))),
    # Zombies come from all over the rifleman's 40 degrees either way.
    Arena("RifleZombies", RIFLE_ZOMBIES, (800, 0),
          points=(around(28, -34), around(30, -18), around(34, -26), around(32, 0), around(34, 26), around(30, 18),
                  around(28, 34)),
          pickups=(around(16, -14), around(18, 0), around(16, 14), around(9, -20), around(10, 6), around(9, 22))),
    # The sniper on a tower, three prisoners tied up in the yard below, zombies from the far side.
    Arena("PrisonerZombies", PRISONER_ZOMBIES, (1000, 0), height=8.0,
          points=(around(48, -30), around(52, -20), around(56, -10), around(58, 0), around(56, 10), around(52, 20),
                  around(48, 30)),
          pickups=(around(20, -16), around(22, 0), around(20, 16), around(14, -12), around(15, 4), around(14, 12)),
          prisoners=((24, -9), (28, 0), (24, 9))),
)


def missions(fixture=False):
    """The rows of the game, or of the tests' scene."""
    if not fixture:
        return MISSIONS
    return tuple(replace(m, **{**FIXTURE_EVERY_MISSION, **FIXTURE_MISSIONS.get(m.no, {})}) for m in MISSIONS)
