"""The missions of the game scene, for make_game_scene.py: each row of game_missions.py as a mission object with
its LevelData, spawn, walking posts and stage groups, and its figures and placed things as template copies.

Every function returns plain scene-file data; make_game_scene.py places it.
"""
import math

from game_missions import BOW, CROSSBOW, RIFLE, Driven
from scene_objects import obj

WEAPON_FLAGS = {RIFLE: "IsRiffle", BOW: "IsBowArrow", CROSSBOW: "IsCrossBow"}
FAIL_VIEW = [0, 30, 0]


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


def _figures(m, frame, parent, soldiers, civilians):
    armed = {"HasCrossBow": True} if m.weapon == CROSSBOW else {}
    made = []
    for i, post in enumerate(soldiers):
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


def _level_data(m):
    base = f"Missions/M{m.no}"
    # On a carrier the player stands on its deck, and rides it.
    spawn = f"{base}/Carrier/Spawn" if m.carrier else f"{base}/Spawn"
    record = {"type": "LevelData", "MissionNo": m.no, "NoOfEnemy": m.kills,
              "PlayerSpawnPoint": spawn, "CamTargetPos": f"{base}/FailView",
              "PWMD": {"BossSprite": "sprite:boss",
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
    children = [spawn, obj("FailView", transform={"position": FAIL_VIEW}), obj("Extra", active=False)]
    children += [obj(f"Post{i}", transform={"position": list(p)}) for i, p in enumerate(m.walk_posts)]
    children += [obj(f"Group{i}", [], _figures(m, frame, f"{base}/Group{i}", group, ()), active=False)
                 for i, group in enumerate(m.groups)]
    children += _figures(m, frame, base, m.soldiers, m.civilians)
    for v in m.vehicles:
        children += _driven(frame, base, v) if isinstance(v, Driven) else [_placed(frame, v)]
    children += [_placed(frame, p) for p in (*m.props, *m.targets, *m.bosses)]
    return obj(f"M{m.no}", [_level_data(m)], children, active=False)


def briefings(rows):
    return [m.brief.format(no=m.no + 1) for m in rows]
