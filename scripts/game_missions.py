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


# The settings, each with the height of its vantage: the lower the roof, the closer in a soldier can stand and
# still be seen over its parapet and its edge, scoped or not.
TOWN = Place("town", 8.0, 0.0)
HARBOUR = Place("harbour", 7.0, 0.0)
DESERT = Place("desert", 6.0, 0.0)
SNOW = Place("snow", 9.0, 0.0)
JUNGLE = Place("jungle", 7.0, 0.0)
SETTINGS = (TOWN, HARBOUR, DESERT, SNOW, JUNGLE)
# The tests' missions are flat: the player stands level with the figures.
TEST_GROUND = Place("test ground", 5.0, 5.0)
# Weathers that override a setting's daylight.
NIGHT, FOG = "night", "fog"


def setting(no):
    """The setting of mission `no`: the five in turn, shifted by one each block, so that neither neighbours
    nor the blocks' bosses repeat one."""
    return SETTINGS[(no + no // 5) % len(SETTINGS)]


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
# The same on the game's roofs, whose parapet stands just in front of the spawn.
ROOF_POSTS = (Stop(0, -4.5, -35), Stop(0, 4.5, 35), Stop(-4, 4.5, 75))
# Who stands where in a walking mission: one soldier ahead at the start, one in front of each post, and the
# boss beside the last post's soldier. NoOfEnemy is all five.
WALK_START = (Post(25, 0),)
WALK_GROUPS = ((Post(22, -18.8),), (Post(22, 18.8),), (Post(2.5, 28.6),), (Boss(6, 31),))
# Soldiers that later walking missions add beside the last post's: the harder the mission, the more of them.
LAST_POST_GUARDS = (Post(4, 36), Post(10, 34, walk=3), Post(14, 38), Post(8, 42, walk=3), Post(6, 46),
                    Post(16, 42, walk=3))
# Halfway along the front of the roof the camera starts turning to the second post's ground.
WALK_SWEEP = (CamTrigger(1.5, 2.5, 35),)
# On the game's roofs the sweep waits for the last leg: the camera stays where the sweep finds it.
ROOF_SWEEP = (CamTrigger(-2.5, 4.5, 75),)
# An escaping boss's run: off to the right and away, past the reach of the first post's view.
RUN_AWAY = ((32, 14), (36, 20), (42, 22), (48, 26))
CLEAR = "Task {no}: clear the compound.//nEvery shot gives you away."
# A civilian walking the edge of the yard.
STROLLER = Post(25, 10, walk=6)


@dataclass(frozen=True)
class Mission:
    no: int
    place: Place  # the setting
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
    weather: str = None  # NIGHT or FOG in place of the setting's daylight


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
ESCORT = "Task {no}: the supply truck must reach the gate.//nKeep the road clear."
RESCUE = "Task {no}: shoot the cage's lock.//nThe prisoner will run for it."
CARRIERS = "Task {no}: they ride, you ride.//nDrop the riders and their jeeps go up."
MASTS = "Task {no}: bring down the radio masts.//nThe guard by the first one goes with it."
TANKS = "Task {no}: burn their fuel.//nThree tanks, three guards."
HARVEST = "Task {no}: their field feeds the camp.//nThe drum beside it will light it."
CONVOY = "Task {no}: a convoy is passing.//nThree shots stop a jeep for good."
HELI = "Task {no}: a helicopter watches the camp.//nBring it down with the guards."

# What the missions hold besides soldiers: barrels beside soldiers in 2, 5, 20, 25 and 36; the player rides a
# truck against jeep riders in 7, 17 and 22 (carriers); an escort ends at a finish gate in 8; a helicopter
# circles in 10; a convoy of two jeeps passes in 15; radio masts stand in 16 (one with its guard); fuel tanks in
# 18, 25, 26, 29, 44 and 49; a prisoner's cage in 21; a field that burns in 23. The campaign grows harder
# block by block (more kills, more guards at a walk's last post, longer fights) and each block's boss is its
# hardest, as the bot measures it (docs/bot/bot_table.md). The traffic of missions 0 to 2 drives the road
# below their roofs. None of these missions has a rule of its own by number. Every soldier stands where the
# scope reaches him over the parapet and past the setting's scenery (ShippedSightsTest checks it); the
# settings come in turn (`setting`), rifles in 13, 28 and 38, night in 12, 27, 34 and 43, fog in 18, 33 and 47.
M = Mission


def walking(no, spawn, yaw, brief, sweep=True, weather=None, guards=0):
    """A walking boss mission: five kills from post to post along the roof, and `guards` more of
    LAST_POST_GUARDS at the last post. The game makes a mission walk by its number (src/game/MissionRules.h),
    so walks and bosses go to the numbers listed there."""
    groups = (*WALK_GROUPS[:2], WALK_GROUPS[2] + LAST_POST_GUARDS[:guards], WALK_GROUPS[3])
    return M(no, setting(no), spawn, yaw, SNIPER, 5 + guards, soldiers=WALK_START, groups=groups,
             walk_posts=ROOF_POSTS, cam_triggers=ROOF_SWEEP if sweep else (), brief=brief, weather=weather)


def at(no, spawn, yaw, weapon, kills, brief, **rest):
    """A mission in its turn's setting."""
    return M(no, setting(no), spawn, yaw, weapon, kills, brief=brief, **rest)


def post(ahead, side, walk=0.0, turn=0.0):
    return Post(ahead, side, walk, turn)


# Briefings: what to do, then where to look.
WALKER = "Task {no}: a guard ahead, more down the left and right.//nEach kill moves you along the roof to the next."
COVER = "Task {no}: they crouch behind cover, {where}.//nWait for a head to show."
PATROL = "Task {no}: {count} guards walk their beat {where}.//nLead them as they turn."
PEOPLE = "Task {no}: soldiers among the people {where}.//nHit only soldiers or the task fails."
BOSSFIGHT = "Task {no}: the boss stands {where}.//nHe runs at the first shot: take him first."
FAR = "Task {no}: a long shot, {where}.//nRaise the scope and look far out."

MISSIONS = (
    # no spawn      yaw weapon kills briefing, then who and what stands in front of the player
    at(0, (10, 20), 30, SNIPER, 2, "Task {no}: two guards pace the yard//nacross the street, straight ahead.",
       soldiers=line(2, walk=5), civilians=(STROLLER,)),
    at(1, (11, 20), 31, SNIPER, 2, "Task {no}: two guards on the quay,//nbetween the containers ahead.",
       soldiers=(post(22, -4), post(30, 3, walk=4)), civilians=(Post(20, 8, walk=4),)),
    at(2, (12, 20), 32, SNIPER, 3, "Task {no}: three guards inside the wall ahead.//nThe red barrel sits among them.",
       soldiers=line(3, ahead=28, walk=4), civilians=(Post(23, 10, walk=5),), props=(barrel("Barrel0", 28, 2),)),
    at(3, (13, 20), 33, SNIPER, 2, PEOPLE.format(no="{no}", where="by the rocks ahead"),
       soldiers=line(2, ahead=30), civilians=(Post(30, 10, walk=6), Post(26, -9))),
    walking(4, (14, 20), 34, WALKER),
    at(5, (15, 20), 35, SNIPER, 3, "Task {no}: three guards by the containers ahead.//nThe barrel burns well.",
       soldiers=(post(24, -3), post(26, 4), post(36, 0)), props=(barrel("Barrel0", 25.5, -1),)),
    at(6, (16, 20), 36, SNIPER, 2, PEOPLE.format(no="{no}", where="inside the wall ahead"),
       soldiers=(post(26, -6), post(30, 2, walk=4)), civilians=(STROLLER, Post(34, -8))),
    at(7, (17, 20), 37, SNIPER, 4, CARRIERS + "//nJeeps cross ahead of you.",
       carrier=True, vehicles=(CARRIER, jeep("Jeep0", ((35, -25), (35, 25))), jeep("Jeep1", ((48, 20), (48, -20))))),
    at(8, (18, 20), 38, SNIPER, 3, ESCORT, soldiers=line(3, ahead=34),
       vehicles=(Driven("CarBlue", "Supply", ((22, -45), (22, 40)),
                        set={"ObjectMoverAI": {"Speed": 2, "Switchable": True, "NotLooped": True}}),),
       props=(Placed("FinishLine", "Gate", 22, 30, turn=90),)),
    walking(9, (19, 20), 39, WALKER, guards=1),
    at(10, (20, 20), 40, SNIPER, 3, HELI, soldiers=line(2, ahead=32),
       vehicles=(Driven("Helicopter", "Heli0", circle(45, 0, 15, 14)),)),
    at(11, (21, 20), 41, BOW, 5, "Task {no}: five arrows for five guards,//nin a row by the pines ahead.",
       soldiers=line(5, ahead=28)),
    at(12, (22, 20), 42, SNIPER, 4, "Task {no}: four sentries at night//nby the huts ahead. Find them first.",
       soldiers=(post(31, -3), post(40, 5, walk=4), post(36, -9), post(46, 1)), weather=NIGHT),
    at(13, (23, 20), 43, RIFLE, 5, "Task {no}: they storm the yard below.//nHold the trigger, sweep ahead.",
       soldiers=(post(21, -5), post(23, 0), post(21, 5), post(25, -3), post(25, 3))),
    at(14, (24, 20), 44, SNIPER, 8, BOSSFIGHT.format(no="{no}", where="on the quay, right of ahead"),
       soldiers=line(3, ahead=30) + (post(42, -6), post(36, -9), post(46, 4), post(38, 3)),
       bosses=(Boss(30, 8, RUN_AWAY),)),
    at(15, (25, 20), 45, SNIPER, 4, CONVOY + "//nThey drive across ahead.",
       vehicles=tuple(jeep(f"Jeep{i}", ((36 + 8 * i, 8 - 8 * i), (36 + 8 * i, 12 + 3 * i), (36 + 8 * i, -12 - 3 * i)))
                    for i in range(2))),
    at(16, (26, 20), 46, SNIPER, 6, MASTS, soldiers=line(2, ahead=34) + (post(44, 8), post(46, -2)),
       targets=(Placed("RadioMast", "Mast0", 32, -8, set={"StaticEnemy": {
                    "HasEnemy": True, "Ac": "Missions/M16/Soldier0#AiController"}}),
                Placed("RadioMast", "Mast1", 40, 10))),
    # The far jeep goes up at its first rider's death and takes the second with it uncounted, unless he is shot
    # before the wreck goes: three kills of the four riders win in any order.
    at(17, (27, 20), 47, SNIPER, 3, CARRIERS + "//nThe far jeep goes up at its first rider.",
       carrier=True, vehicles=(CARRIER, jeep("Jeep0", ((42, -20), (42, 20)), FreezeRot=True),
                               jeep("Jeep1", ((30, 25), (30, -25))))),
    at(18, (28, 20), 48, SNIPER, 6, TANKS + "//nThe fog hides the quay ahead.", soldiers=line(3, ahead=30),
       targets=tuple(Placed("FuelTank", f"Tank{i}", 36, -10 + 10 * i) for i in range(3)), weather=FOG),
    walking(19, (29, 20), 49, WALKER, guards=3),
    at(20, (30, 20), 50, SNIPER, 6, "Task {no}: guards by the river and by the huts.//nThe drums are close to them.",
       soldiers=line(2, ahead=24) + line(2, ahead=42) + (post(33, -8), post(33, 8)), props=(barrel("Barrel0", 24, 0), barrel("Barrel1", 42, 0))),
    at(21, (31, 20), 51, SNIPER, 5, RESCUE + "//nThe cage is in the yard ahead.", soldiers=line(4, ahead=30),
       targets=(Placed("Cage", "Cage", 24, 8, set={"StaticEnemy": {"Task": "Missions/M21/Prisoner#TaskMini"}}),),
       props=(Placed("Prisoner", "Prisoner", 24, 8, set={"TaskMini": {"RunAwayPos": "Missions/M21/Shed"}}),
              Placed("Shed", "Shed", 32, 34, turn=-60))),
    # Two jeeps, not three: no parapet covers the player on the truck, all riders fire from the first shot,
    # and one bunched volley of six riders killed a steady player (the test player at seed 2).
    at(22, (32, 20), 52, SNIPER, 4, CARRIERS + "//nTwo jeeps weave ahead.",
       carrier=True, vehicles=(CARRIER, *(jeep(f"Jeep{i}", ((34 + 16 * i, -25 + 50 * (i % 2)),
                                                          (34 + 16 * i, 25 - 50 * (i % 2)))) for i in range(2)))),
    at(23, (33, 20), 53, SNIPER, 5, HARVEST + "//nThe field lies left of ahead.", soldiers=line(4, ahead=30),
       targets=(Placed("FuelDrum", "Drum", 26, -9, set={"StaticEnemy": {"Task": "Missions/M23/Field#TaskMini"}}),),
       props=(Placed("Field", "Field", 30, -20, turn=90),)),
    walking(24, (34, 20), 54, WALKER, sweep=False, guards=3),
    at(25, (35, 20), 55, SNIPER, 8, "Task {no}: guards by the tanks in the yard ahead.//nOne hit and a tank goes up.",
       soldiers=line(3, ahead=28) + (post(32, 8), post(40, -3)), props=(barrel("Barrel0", 28.5, 2),),
       targets=(Placed("FuelTank", "Tank0", 32, -9), Placed("FuelTank", "Tank1", 33, 3),
                Placed("FuelTank", "Tank2", 34, -5))),
    at(26, (36, 20), 56, SNIPER, 8, BOSSFIGHT.format(no="{no}", where="far out on the quay")
       .replace("He runs at the first shot: take him first.", "He will not run. His guards are near."),
       soldiers=(post(40, -6), post(46, 4), post(52, -2), post(44, -12), post(56, 10)), bosses=(Boss(60, 0),),
       targets=(Placed("FuelTank", "Tank0", 36, 10), Placed("FuelTank", "Tank1", 48, -8))),
    at(27, (37, 20), 57, SNIPER, 7, "Task {no}: night over the base ahead.//nFive guards, their chief among them.",
       soldiers=(post(30, -8), post(34, 6), post(44, -2, walk=5), post(54, 10), post(40, 10)), weather=NIGHT,
       targets=(Placed("FuelTank", "Tank0", 48, 4), Placed("FuelTank", "Tank1", 38, -12))),
    at(28, (38, 20), 58, RIFLE, 10, "Task {no}: eight climbers on the slope below.//nSweep them, then burn their fuel.",
       soldiers=(post(24, -4), post(27, 5), post(22, 0), post(26, -7), post(29, 2), post(23, 7), post(31, -2),
                 post(30, 9)), targets=(Placed("FuelTank", "Tank0", 34, -5), Placed("FuelTank", "Tank1", 40, 4))),
    # The later bosses' guards are few enough to survive their fire; their fuel tanks are kills that shoot back
    # at nobody.
    at(29, (39, 20), 59, SNIPER, 8, BOSSFIGHT.format(no="{no}", where="in the clearing, left of ahead"),
       soldiers=line(2, ahead=30) + (post(38, -8), post(42, 4)), bosses=(Boss(30, -8, RUN_AWAY),),
       targets=(Placed("FuelTank", "Tank0", 34, 8), Placed("FuelTank", "Tank1", 46, -2),
                Placed("FuelTank", "Tank2", 50, 6))),
    at(30, (40, 20), 60, SNIPER, 7, FAR.format(no="{no}", where="the far end of the quay"),
       soldiers=(post(52, -8), post(58, 4), post(62, -3, walk=4), post(56, 12), post(66, -14)),
       targets=(Placed("FuelTank", "Tank0", 42, -14), Placed("FuelTank", "Tank1", 48, 8))),
    at(31, (41, 20), 61, SNIPER, 5, PEOPLE.format(no="{no}", where="inside the wall ahead"),
       soldiers=line(5, ahead=32), civilians=(STROLLER, Post(28, -9, walk=4))),
    at(32, (42, 20), 62, SNIPER, 7, COVER.format(no="{no}", where="behind the boulders ahead"),
       soldiers=(post(25.4, -8), post(29.4, 10), post(36, -2), post(40, 8), post(33, 4)),
       targets=(Placed("FuelTank", "Tank0", 44, -6), Placed("FuelTank", "Tank1", 42, -10))),
    at(33, (43, 20), 63, BOW, 5, "Task {no}: five arrows, five guards, in the fog//nby the huts ahead.",
       soldiers=line(5, ahead=28), weather=FOG),
    walking(34, (44, 20), 64, WALKER, sweep=False, weather=NIGHT, guards=6),
    at(35, (45, 20), 65, CROSSBOW, 6, "Task {no}: six bolts, six guards by the huts.//nEvery bolt must kill.",
       soldiers=line(4, ahead=26) + line(2, ahead=36, spacing=8)),
    # Every shot that lands calls the help in 3 s, longer than the last kill's bullet camera takes after a
    # second aimed shot: each pair stands by a drum that takes both at once, two shots in time.
    at(36, (46, 20), 66, SNIPER, 4, "Task {no}: two pairs of guards, each by a drum.//nShoot fast: they call for help.",
       soldiers=(post(14, -4, walk=2), post(14, -1.5, walk=2), post(20, 1.5, walk=2), post(20, 4, walk=2)),
       props=(barrel("Barrel0", 15, -2.75), barrel("Barrel1", 21, 2.75))),
    at(37, (47, 20), 67, SNIPER, 6, PATROL.format(no="{no}", count="six", where="across the clearing"),
       soldiers=(post(26, -6, walk=6), post(34, 4, walk=6), post(42, -2, walk=8), post(30, 8, walk=4),
                 post(38, -10, walk=5), post(48, 6, walk=6))),
    at(38, (48, 20), 68, RIFLE, 7, "Task {no}: they rush the wall below.//nHold the trigger, sweep ahead.",
       soldiers=(post(22, -6), post(24, -2), post(24, 2), post(22, 6), post(27, -4), post(27, 0), post(27, 4))),
    at(39, (49, 20), 69, SNIPER, 8, BOSSFIGHT.format(no="{no}", where="far out on the quay")
       .replace("He runs at the first shot: take him first.", "He will not run. Seven guards first."),
       soldiers=(post(36, -6), post(44, 6), post(52, -10), post(60, 2), post(40, 10), post(48, -4), post(56, 12)),
       bosses=(Boss(64, 6),)),
    at(40, (50, 20), 70, SNIPER, 5, FAR.format(no="{no}", where="beyond the cabins"),
       soldiers=(post(72, -16), post(78, 4), post(60, -14), post(56, 14), post(50, -4))),
    at(41, (51, 20), 71, SNIPER, 7, PEOPLE.format(no="{no}", where="in the clearing ahead"),
       soldiers=line(3, ahead=28) + line(4, ahead=36), civilians=(STROLLER, Post(24, -6))),
    at(42, (52, 20), 72, SNIPER, 7, PATROL.format(no="{no}", count="seven", where="in the yard ahead"),
       soldiers=(post(24, -6, walk=4), post(27, 2, walk=5), post(30, -2), post(26, 7), post(28, -10, walk=4),
                 post(40, -3, walk=5), post(44, 9))),
    at(43, (53, 20), 73, SNIPER, 6, "Task {no}: six guards walk the quay at night.//nLook ahead, then left and right.",
       soldiers=(post(26, -8, walk=4), post(30, 6), post(40, 0, walk=6), post(50, -12), post(56, 12), post(46, 6)),
       weather=NIGHT),
    at(44, (54, 20), 74, SNIPER, 9, BOSSFIGHT.format(no="{no}", where="by the huts, right of ahead"),
       soldiers=line(2, ahead=32) + (post(38, -8), post(42, -2)), bosses=(Boss(30, 8, RUN_AWAY),),
       targets=(Placed("FuelTank", "Tank0", 40, 6), Placed("FuelTank", "Tank1", 48, -10),
                Placed("FuelTank", "Tank2", 36, -4), Placed("FuelTank", "Tank3", 52, 4))),
    at(45, (55, 20), 75, SNIPER, 6, COVER.format(no="{no}", where="behind the crates ahead"),
       soldiers=(post(31, -8.4), post(37.4, 6), post(44, -4), post(40, 10), post(48, -10), post(52, 4))),
    at(46, (56, 20), 76, SNIPER, 6, FAR.format(no="{no}", where="the far houses"),
       soldiers=(post(50, -10), post(52, 0, walk=3), post(50, 10), post(54, -4), post(44, -6), post(46, 6))),
    at(47, (57, 20), 77, SNIPER, 6, PATROL.format(no="{no}", count="five", where="in the fog on the quay"),
       soldiers=(post(24, -4, walk=5), post(30, 6, walk=5), post(36, -8), post(42, 2, walk=6), post(50, 10)),
       targets=(Placed("FuelTank", "Tank0", 40, -4),), weather=FOG),
    at(48, (58, 20), 78, SNIPER, 4, FAR.format(no="{no}", where="between the far huts"),
       soldiers=(post(70, -13.5), post(72, 2), post(60, 2), post(58, -14))),
    at(49, (59, 20), 79, SNIPER, 10, BOSSFIGHT.format(no="{no}", where="by the far cabins")
       .replace("He runs at the first shot: take him first.", "He will not run. Five guards first."),
       soldiers=(post(38, -6), post(44, 8), post(50, -12), post(42, -2), post(48, 2)), bosses=(Boss(58, 2),),
       targets=(Placed("FuelTank", "Tank0", 41, 4), Placed("FuelTank", "Tank1", 47, -6),
                Placed("FuelTank", "Tank2", 56, 8), Placed("FuelTank", "Tank3", 36, -10))),
)

# The tests' scene: every mission flat, empty and sniper-played with three kills to make, except the few
# missions that the tests play. Mission 0 is the whole-mission test's: two soldiers and a civilian.
FIXTURE_EVERY_MISSION = dict(place=TEST_GROUND, weather=None, weapon=SNIPER, kills=3, soldiers=(), civilians=(),
                             carrier=False, vehicles=(), props=(), targets=(), groups=((), (), (), ()), bosses=(),
                             cam_triggers=(), walk_posts=WALK_POSTS, brief="Task {no}//nTake the shot")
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
