"""The keyed animations of the people, as poses on the shared rig at times in seconds.

Each clip is (length, loop, keys); a key is (time, pose) with a pose as `rig.mirror` reads it. Clip names
are the state machines' clip names (the state's name in lower case), so the animator finds them by name;
looping clips end on their first pose.
"""
from rig import mirror  # noqa: F401  (build_people reads clips.mirror)

# Arms holding a rifle across the chest and a rifle raised to the shoulder.
CARRY = {"UpperArm.L": (40, 0, -25), "LowerArm.L": (75, 0, 0), "UpperArm.R": (25, 0, 10),
         "LowerArm.R": (85, 0, 0)}
AIM = {"UpperArm.L": (80, 0, -35), "LowerArm.L": (15, 0, 0), "UpperArm.R": (70, 0, 35), "LowerArm.R": (60, 0, 0),
       "Head": (5, 0, 0)}
RELAXED = {"UpperArm.L": (0, 0, 8), "LowerArm.L": (10, 0, 0)}


def _pose(*parts, **bones):
    pose = {}
    for part in parts:
        pose.update(part)
    pose.update(bones)
    return mirror(pose)


def _walk(arms, length=1.0, swing=28, bob=0.03, lean=4):
    """A walk cycle: legs swinging opposite, the hips bobbing twice a cycle, arms from `arms` or swinging."""
    def step(sign):
        legs = {"UpperLeg.L": (sign * swing, 0, 0), "UpperLeg.R": (-sign * swing, 0, 0),
                "LowerLeg.L": (-10 - (20 if sign < 0 else 0), 0, 0), "LowerLeg.R": (-10 - (20 if sign > 0 else 0), 0, 0),
                "Spine": (lean, 0, 0)}
        if arms is None:
            legs.update({"UpperArm.L": (-sign * swing * 0.8, 0, 8), "UpperArm.R": (sign * swing * 0.8, 0, 8),
                         "LowerArm.L": (20, 0, 0), "LowerArm.R": (20, 0, 0)})
        else:
            legs.update(arms)
        return legs
    up = {"lift": (0, 0, bob)}
    return (length, True, [(0, _pose(step(1))), (length / 4, _pose(step(0), up)), (length / 2, _pose(step(-1))),
                           (3 * length / 4, _pose(step(0), up)), (length, _pose(step(1)))])


def _deaths(arms):
    """Three falls: backwards, to the knees and forward, and round to the side; each ends lying still."""
    back = [(0, _pose(arms)), (0.3, _pose(arms, Spine=(-20, 0, 0), lift=(0, 0.1, -0.2))),
            (0.7, _pose(RELAXED, Hips=(-80, 0, 0), Spine=(-10, 0, 0), lift=(0, 0.6, -0.75),
                        **{"UpperArm.L": (-40, 0, 60)})),
            (1.0, _pose(RELAXED, Hips=(-88, 0, 0), lift=(0, 0.7, -0.82), **{"UpperArm.L": (-50, 0, 70)}))]
    knees = [(0, _pose(arms)), (0.35, _pose(RELAXED, Spine=(30, 0, 0), lift=(0, 0, -0.4),
                                            **{"UpperLeg.L": (80, 0, 0), "LowerLeg.L": (-100, 0, 0)})),
             (0.75, _pose(RELAXED, Hips=(60, 0, 0), Spine=(20, 0, 0), lift=(0, -0.4, -0.6),
                          **{"UpperLeg.L": (20, 0, 0), "LowerLeg.L": (-60, 0, 0)})),
             (1.0, _pose(RELAXED, Hips=(88, 0, 0), lift=(0, -0.75, -0.82), **{"UpperArm.L": (160, 0, 20)}))]
    side = [(0, _pose(arms)), (0.3, _pose(RELAXED, Hips=(0, 70, 10), Spine=(0, 0, 15), lift=(0, 0, -0.1))),
            (0.7, _pose(RELAXED, Hips=(-40, 140, 60), lift=(0.3, 0, -0.6), **{"UpperArm.L": (0, 0, 80)})),
            (1.0, _pose(RELAXED, Hips=(-85, 170, 80), lift=(0.4, 0, -0.82), **{"UpperArm.L": (0, 0, 90)}))]
    return {"dead1": (1.0, False, back), "dead2": (1.0, False, knees), "dead3": (1.0, False, side)}


def _flinch(arms, length):
    return (length, False, [(0, _pose(arms)), (length * 0.3, _pose(arms, Spine=(-18, 10, 0), Head=(-20, 0, 0),
                                                                   lift=(0, 0.05, 0))),
                            (length, _pose(arms))])


def _breathe(arms, length=2.0, **extra):
    rest = _pose(arms, extra)
    breath = _pose(arms, {"Chest": (-3, 0, 0), "Head": (2, 0, 0)}, extra, lift=(0, 0, 0.01))
    return (length, True, [(0, rest), (length / 2, breath), (length, rest)])


def _dance(length=2.0):
    def beat(sign):
        return _pose(Hips=(0, sign * 15, sign * 6), Spine=(0, -sign * 10, 0), Head=(0, sign * 20, 0),
                     **{"UpperArm.L": (0, 0, 150 if sign > 0 else 100), "LowerArm.L": (40, 0, 0),
                        "UpperArm.R": (0, 0, 100 if sign > 0 else 150), "LowerArm.R": (40, 0, 0),
                        "UpperLeg.L": (20 if sign > 0 else 0, 0, 0), "LowerLeg.L": (-30 if sign > 0 else 0, 0, 0),
                        "UpperLeg.R": (0 if sign > 0 else 20, 0, 0), "LowerLeg.R": (0 if sign > 0 else -30, 0, 0)},
                     lift=(0, 0, 0.05 if sign else 0))
    return (length, True, [(0, beat(1)), (length / 4, beat(-1)), (length / 2, beat(1)), (3 * length / 4, beat(-1)),
                           (length, beat(1))])


def _fire(length, shot_at, arms=AIM):
    """Aimed at the shoulder, kicking back at `shot_at` seconds and settling again."""
    aim = _pose(arms)
    kick = _pose(arms, Chest=(-8, 0, 0), Head=(-4, 0, 0), **{"UpperArm.R": (80, 0, 35), "UpperArm.L": (88, 0, -35)})
    keys = [(0, aim)] if shot_at > 0 else []
    keys += [(shot_at, aim), (shot_at + 0.06, kick), (min(length, shot_at + 0.3), aim)]
    if keys[-1][0] < length:
        keys.append((length, aim))
    return (length, shot_at > 0 and length > shot_at + 0.3, keys)


def soldier():
    """The soldiers' machine: idle, a patrol walk, alert, shoot (a shot at 0.6 s), flinch, three deaths,
    dance."""
    clips = {"idle": _breathe(CARRY), "walk": _walk(CARRY), "alert": _alert(), "shoot": _fire(1.2, 0.6),
             "hit": _flinch(CARRY, 0.5), "dance": _dance()}
    clips["shoot"] = (1.2, True, clips["shoot"][2])
    clips.update(_deaths(CARRY))
    return clips


def _alert():
    look = lambda yaw: _pose(AIM, Spine=(10, yaw, 0), Head=(0, yaw, 0), lift=(0, 0, -0.12),
                             **{"UpperLeg.L": (35, 0, 0), "LowerLeg.L": (-45, 0, 0)})
    return (1.6, True, [(0, look(-25)), (0.8, look(25)), (1.6, look(-25))])


def civilian():
    """The civilians' machine: the same states; their "shoot" is hands up in fright."""
    cower = {"UpperArm.L": (20, 0, 150), "LowerArm.L": (30, 0, 0)}
    clips = {"idle": _breathe(RELAXED), "walk": _walk(None), "shoot": _breathe(cower, 0.6, Spine=(15, 0, 0)),
             "hit": _flinch(RELAXED, 0.5), "dance": _dance()}
    clips.update(_deaths(RELAXED))
    return clips


def prisoner():
    """Hands tied behind the back: idle, walk, a stumbling run away, flinch and the deaths."""
    tied = {"UpperArm.L": (-30, 0, 10), "LowerArm.L": (40, 0, 0)}
    clips = {"idle": _breathe(tied, Head=(15, 0, 0)), "walk": _walk(tied),
             "run": _walk(tied, 0.6, swing=42, bob=0.06, lean=14), "hit": _flinch(tied, 0.5),
             "dance": _dance()}
    clips.update(_deaths(tied))
    return clips


def zombie():
    """Arms out ahead, a shambling walk, a bite lunging forward."""
    reach = {"UpperArm.L": (85, 0, -5), "LowerArm.L": (10, 0, 0), "Head": (15, 0, 10), "Spine": (12, 0, 0)}
    lunge = _pose(reach, Spine=(35, 0, 0), Head=(-10, 0, 0), lift=(0, -0.15, -0.05))
    clips = {"idle": _breathe(reach, 2.0), "walk": _walk(reach, 1.4, swing=18, bob=0.05, lean=12),
             "bite": (0.8, False, [(0, _pose(reach)), (0.35, lunge), (0.5, lunge), (0.8, _pose(reach))]),
             "hit": _flinch(reach, 0.5)}
    clips.update(_deaths(reach))
    return clips


def player():
    """The player's sniper. The scope's camera sits over the right shoulder, so between shots the rifle is
    held low and out of its view: idle and fire (the shot at 0, the bolt at 0.4 s) at the low ready, with
    aim and reload clips for the shouldered rifle; walk, flinch, dead."""
    ready = _pose(CARRY)
    kick = _pose(CARRY, Chest=(-8, 0, 0), **{"UpperArm.R": (28, 0, 10)})
    bolt = _pose(CARRY, **{"UpperArm.L": (20, 0, -10), "LowerArm.L": (100, 0, 0)})
    shoulder_bolt = _pose(AIM, **{"UpperArm.R": (50, 0, 45), "LowerArm.R": (100, 0, 0)})
    return {"idle": _breathe(CARRY), "aim": _breathe(AIM), "walk": _walk(CARRY),
            "fire": (0.8, False, [(0, ready), (0.06, kick), (0.3, ready), (0.45, bolt), (0.6, bolt), (0.8, ready)]),
            "reload": (1.5, False, [(0, _pose(AIM)), (0.3, shoulder_bolt), (1.2, shoulder_bolt), (1.5, _pose(AIM))]),
            "hit": _flinch(CARRY, 0.4), "dead": _deaths(CARRY)["dead1"]}


def first_person():
    """The rifle in the player's hands as the eye sees it: idle sway, fire kick, reload, walk bob, aim."""
    sway = lambda x: _pose(AIM, Chest=(x, 0, 0))
    kick = _pose(AIM, Chest=(-6, 0, 0), **{"UpperArm.R": (80, 0, 35), "UpperArm.L": (90, 0, -35)})
    low = _pose(AIM, Chest=(8, 0, 0), **{"UpperArm.L": (40, 0, -20), "LowerArm.L": (80, 0, 0)})
    return {"idle": (1.0, True, [(0, sway(0)), (0.5, sway(1.5)), (1.0, sway(0))]),
            "fire": (0.12, True, [(0, sway(0)), (0.05, kick), (0.12, sway(0))]),
            "reload": (1.5, False, [(0, sway(0)), (0.3, low), (1.2, low), (1.5, sway(0))]),
            "walk": (1.0, True, [(0, sway(0)), (0.25, sway(3)), (0.5, sway(0)), (0.75, sway(3)), (1.0, sway(0))]),
            "aim": (1.0, True, [(0, sway(0)), (1.0, sway(0))])}
