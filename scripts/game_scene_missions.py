"""The missions of the game scene, for make_game_scene.py: each row of game_missions.py as a mission object with
its LevelData, spawn, walking posts and stage groups, and its figures and placed things as template copies.

Every function returns plain scene-file data; make_game_scene.py places it.
"""
import math

from game_missions import BOW, CROSSBOW, RIFLE, Boss, Driven
from scene_objects import obj

WEAPON_FLAGS = {RIFLE: "IsRiffle", BOW: "IsBowArrow", CROSSBOW: "IsCrossBow"}
# The failure camera leaves the player's eye, this high over the roof, and stops this far of the way to the
# middle of the mission's figures and things, looking down on them as they celebrate.
EYE_HEIGHT = 1.5
FAIL_VIEW_SHARE = 0.6
# The opening view looks at the middle of the first enemies, this high over their ground.
CHEST_HEIGHT = 1.2


def spawn_position(m):
    return [m.spawn[0], m.place.roof, m.spawn[1]]


class _Frame:
    """Ground positions in front of a mission's spawn: `ahead` along the line of sight, `side` to its right."""

    def __init__(self, m):
        yaw = math.radians(m.yaw)
        self.origin = [m.spawn[0], m.place.ground, m.spawn[1]]
        self.forward = (math.sin(yaw), 0.0, math.cos(yaw))
        self.right = (math.cos(yaw), 0.0, -math.sin(yaw))
        self.facing_player = (m.yaw + 180) % 360

    def at(self, ahead, side):
        return [round(self.origin[i] + self.forward[i] * ahead + self.right[i] * side, 3) for i in range(3)]

    def transform(self, ahead, side, turn):
        return {"position": self.at(ahead, side), "rotation": [0, (self.facing_player + turn) % 360, 0]}

    def on_roof(self, ahead, side, turn, height):
        """Where the player stands on the roof, facing `turn` degrees from the spawn's facing."""
        position = self.at(ahead, side)
        position[1] = height
        return {"position": position, "rotation": [0, (self.facing_player + 180 + turn) % 360, 0]}


def _walk(frame, name, post):
    ends = [frame.at(post.ahead + d, post.side) for d in (0, post.walk)]
    return obj(name, [], [obj(f"P{i}", transform={"position": p}) for i, p in enumerate(ends)])


def _figure(frame, parent, template, name, walk_name, post, fields):
    """A copy of the Soldier or Civilian template at `post`, with the walk it patrols beside it."""
    fields = dict(fields)
    if post.walk:
        fields["OnPetrol"] = True
        fields["Path"] = [f"{parent}/{walk_name}/P{i}" for i in range(2)]
    copy = {"name": name, "template": template, "transform": frame.transform(post.ahead, post.side, post.turn)}
    if fields:
        copy["set"] = {"AiController": fields}
    return [copy, _walk(frame, walk_name, post)] if post.walk else [copy]


def _boss(frame, parent, boss, armed):
    """The boss: a soldier copy marked as the boss; one with a route runs it instead of firing, so his
    animator's "Shoot" is a run without shots."""
    fields = {**armed, "IsBoss": True}
    made = []
    copy = {"name": "Boss", "template": "Soldier", "transform": frame.transform(boss.ahead, boss.side, 0)}
    if boss.route:
        fields.update({"IsBossStopper": True, "Path": [f"{parent}/BossRoute/P{i}" for i in range(len(boss.route))]})
        copy["set"] = {"Animator": {"Controller": "controller:runner"}}
        made.append(obj("BossRoute", [], [obj(f"P{i}", transform={"position": frame.at(a, s)})
                                          for i, (a, s) in enumerate(boss.route)]))
    copy.setdefault("set", {})["AiController"] = fields
    return [copy, *made]


def _figures(m, frame, parent, soldiers, civilians):
    armed = {"HasCrossBow": True} if m.weapon == CROSSBOW else {}
    made = []
    for i, post in enumerate(soldiers):
        if isinstance(post, Boss):
            made += _boss(frame, parent, post, armed)
            continue
        made += _figure(frame, parent, "Soldier", f"Soldier{i}", f"Soldier{i}Beat", post, armed)
    for i, post in enumerate(civilians):
        name = "Civilian" if i == 0 else f"Civilian{i}"
        made += _figure(frame, parent, "Civilian", name, f"{name}Path", post, {})
    return made


def _route_point(frame, point):
    ahead, side, *up = point
    position = frame.at(ahead, side)
    position[1] = round(position[1] + (up[0] if up else 0.0), 3)
    return position


def _driven(frame, base, v):
    """A vehicle's copy at the first point of its route, facing the second, and the route beside it."""
    points = [_route_point(frame, p) for p in v.route]
    route = f"{v.name}Route"
    ahead = points[1] if len(points) > 1 else points[0]
    if v.turn is None:
        yaw = math.degrees(math.atan2(ahead[0] - points[0][0], ahead[2] - points[0][2])) % 360
    else:
        yaw = (frame.facing_player + v.turn) % 360
    fields = {component: dict(values) for component, values in v.set.items()}
    fields.setdefault("ObjectMoverAI", {})["Path"] = [f"{base}/{route}/W{i}" for i in range(len(points))]
    copy = {"name": v.name, "template": v.template,
            "transform": {"position": points[0], "rotation": [0, round(yaw, 3), 0]}, "set": fields}
    return [copy, obj(route, [], [obj(f"W{i}", transform={"position": p}) for i, p in enumerate(points)])]


def _placed(frame, p):
    transform = frame.transform(p.ahead, p.side, p.turn)
    transform["position"][1] = round(transform["position"][1] + p.up, 3)
    copy = {"name": p.name, "template": p.template, "transform": transform}
    if p.set:
        copy["set"] = p.set
    return copy


def boss_portrait(no):
    """The portrait of the boss of mission `no`'s block of five, as the result panel shows it too."""
    return f"sprite:boss{min(no // 5, 9)}"


def _level_data(m):
    base = f"Missions/M{m.no}"
    # On a carrier the player stands on its deck, and rides it.
    spawn = f"{base}/Carrier/Spawn" if m.carrier else f"{base}/Spawn"
    record = {"type": "LevelData", "MissionNo": m.no, "NoOfEnemy": m.kills,
              "PlayerSpawnPoint": spawn, "CamTargetPos": f"{base}/FailView", "OpeningView": f"{base}/OpeningView",
              "PWMD": {"BossSprite": boss_portrait(m.no),
                       "NxtStepPos": [f"{base}/Post{i}" for i in range(len(m.walk_posts))],
                       "Enemies": [f"{base}/Group{i}" for i in range(len(m.groups))],
                       "Extra": f"{base}/Extra"}}
    if m.weapon in WEAPON_FLAGS:
        record[WEAPON_FLAGS[m.weapon]] = True
    if m.carrier:
        record["HasParent"] = True
    record.update(m.rules)
    return record


def mission(m):
    """The mission object of row `m`, inactive until the game sets the mission up."""
    base = f"Missions/M{m.no}"
    frame = _Frame(m)
    spawn = obj("Spawn", transform={"position": spawn_position(m), "rotation": [0, m.yaw, 0]})
    children = [spawn, obj("FailView", transform={"position": _fail_view(m, frame)}),
                obj("OpeningView", transform={"position": _opening_view(m, frame)}), _extra(m, frame)]
    children += [obj(f"Post{i}", transform=frame.on_roof(p.ahead, p.side, p.turn, m.place.roof))
                 for i, p in enumerate(m.walk_posts)]
    children += [_cam_trigger(frame, f"CamTrigger{i}", t, m.place.roof) for i, t in enumerate(m.cam_triggers)]
    children += [obj(f"Group{i}", [], _figures(m, frame, f"{base}/Group{i}", group, ()), active=False)
                 for i, group in enumerate(m.groups)]
    children += _figures(m, frame, base, (*m.soldiers, *m.bosses), m.civilians)
    for v in m.vehicles:
        children += _driven(frame, base, v) if isinstance(v, Driven) else [_placed(frame, v)]
    children += [_placed(frame, p) for p in (*m.props, *m.targets)]
    return obj(f"M{m.no}", [_level_data(m)], children, active=False)


def _fail_view(m, frame):
    """Where the failure camera flies: on the line from the player's eye to the middle of what the mission
    puts in front of him (30 m ahead when it puts nothing), chest high over the ground."""
    spots = [(f.ahead, f.side) for f in (*m.soldiers, *m.bosses, *m.props, *m.targets, *sum(m.groups, ()))]
    spots += [v.route[0][:2] if isinstance(v, Driven) else (v.ahead, v.side) for v in m.vehicles]
    ahead, side = [sum(axis) / len(spots) for axis in zip(*spots)] if spots else (30.0, 0.0)
    eye = spawn_position(m)
    eye[1] += EYE_HEIGHT
    middle = frame.at(ahead, side)
    middle[1] += EYE_HEIGHT
    return [round(e + (t - e) * FAIL_VIEW_SHARE, 3) for e, t in zip(eye, middle)]


def _opening_view(m, frame):
    """Where the opening view looks: the middle of the enemies in front of the spawn at the start (a walk's
    first soldier; the riders' jeeps where no one stands), chest high; 30 m ahead when there are none."""
    spots = [(f.ahead, f.side) for f in (*m.soldiers, *m.bosses, *m.targets)]
    if not spots:
        spots = [v.route[0][:2] for v in m.vehicles if isinstance(v, Driven) and v.name != "Carrier"]
    ahead, side = [sum(axis) / len(spots) for axis in zip(*spots)] if spots else (30.0, 0.0)
    middle = frame.at(ahead, side)
    middle[1] = round(middle[1] + CHEST_HEIGHT, 3)
    return middle


def _extra(m, frame):
    """A walking mission's supply crate on the third post, gone as the player sets off for it; elsewhere an
    empty, hidden object."""
    if not any(m.groups):
        return obj("Extra", active=False)
    last = m.walk_posts[-1]
    return obj("Extra", transform=frame.on_roof(last.ahead, last.side, last.turn, m.place.roof))


def _cam_trigger(frame, name, trigger, roof):
    """A volume the walking player passes through, chest high on the roof; its facing is the sweep's goal."""
    return obj(name, [{"type": "BoxCollider", "Size": [1.5, 2, 3], "IsTrigger": True}, {"type": "ChangeCamState"}],
               transform=frame.on_roof(trigger.ahead, trigger.side, trigger.turn, roof + 1))


def briefings(rows):
    return [m.brief.format(no=m.no + 1) for m in rows]
