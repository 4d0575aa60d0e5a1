"""The one humanoid rig every person shares: bone names, where the joints sit, and a pose as bone rotations.

Blender's axes: z up, the figure faces -y (the exporter turns that into glTF's +z forward), +x is its left.
Every bone's local z axis points forward, so a positive x rotation pitches a bone forward (the spine leans,
an arm or a leg swings ahead) on both sides; `mirror` fills the right side from the left.
"""

# name: (parent, head, tail)
BONES = {
    "Hips": (None, (0, 0, 0.95), (0, 0, 1.08)),
    "Spine": ("Hips", (0, 0, 1.08), (0, 0, 1.26)),
    "Chest": ("Spine", (0, 0, 1.26), (0, 0, 1.48)),
    "Neck": ("Chest", (0, 0, 1.48), (0, 0, 1.56)),
    "Head": ("Neck", (0, 0, 1.56), (0, 0, 1.84)),
    "UpperArm.L": ("Chest", (0.21, 0, 1.44), (0.25, 0, 1.16)),
    "LowerArm.L": ("UpperArm.L", (0.25, 0, 1.16), (0.27, 0, 0.92)),
    "Hand.L": ("LowerArm.L", (0.27, 0, 0.92), (0.28, 0, 0.82)),
    "UpperLeg.L": ("Hips", (0.1, 0, 0.93), (0.11, 0, 0.5)),
    "LowerLeg.L": ("UpperLeg.L", (0.11, 0, 0.5), (0.11, 0, 0.1)),
    "Foot.L": ("LowerLeg.L", (0.11, 0, 0.1), (0.11, -0.14, 0.04)),
}
for _name, (_parent, _head, _tail) in list(BONES.items()):
    if _name.endswith(".L"):
        _flip = lambda p: (-p[0], p[1], p[2])
        BONES[_name[:-2] + ".R"] = (_parent.replace(".L", ".R"), _flip(_head), _flip(_tail))

SIDED = ("UpperArm", "LowerArm", "Hand", "UpperLeg", "LowerLeg", "Foot")


def mirror(pose):
    """A pose with `X.L` keys copied to `X.R` where the right side is not given, yaw and roll turned over.
    `pose` maps bone names to (x, y, z) degrees; the key "lift" moves the hips (metres, Blender's axes)."""
    full = dict(pose)
    for name, value in pose.items():
        if name.endswith(".L") and name[:-2] + ".R" not in pose:
            full[name[:-2] + ".R"] = (value[0], -value[1], -value[2])
    return full
