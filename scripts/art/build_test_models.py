"""Builds the tests' small model in Blender: tests/fixtures/models/arm.glb, two joints with known keys.

"Hips" stands at the origin and "Spine" one metre above it, each a box. Clips, one second each:
"raise" pitches Spine forward 90 degrees, "lean" tips it 90 degrees to the figure's right (both linear, from
rest at 0 s), "hop" lifts Hips one metre at 0.5 s with step keys.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import build_people  # noqa: E402

BONES = {"Hips": (None, (0, 0, 0), (0, 0, 1)), "Spine": ("Hips", (0, 0, 1), (0, 0, 2))}
PARTS = [("box", "Hips", (0, 0, 0.5), (0.2, 0.2, 1.0), "red"), ("box", "Spine", (0, 0, 1.5), (0.2, 0.2, 1.0), "Tint")]
CLIPS = {
    "raise": (1.0, False, [(0, {"Spine": (0, 0, 0)}), (1.0, {"Spine": (90, 0, 0)})]),
    "lean": (1.0, False, [(0, {"Spine": (0, 0, 0)}), (1.0, {"Spine": (0, 0, 90)})]),
    "hop": (1.0, False, [(0, {"lift": (0, 0, 0)}), (0.5, {"lift": (0, 0, 1)}), (1.0, {"lift": (0, 0, 1)})],
            "CONSTANT"),
}
FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "fixtures", "models")

build_people.build("arm", PARTS, CLIPS, FOLDER, BONES)
