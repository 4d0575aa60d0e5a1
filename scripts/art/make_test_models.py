"""Writes the tests' broken models from the good one that build_test_models.py makes (plain Python, no
Blender): each breaks one rule the model reader checks.

  arm_truncated.glb      the first half of arm.glb
  arm_bad_joint.glb      the skin loses its second joint, which the Spine box is still bound to
  arm_moves_mesh.glb     a clip that moves the mesh's node instead of a joint
"""
import json
import os
import struct

FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "fixtures", "models")


def read(path):
    data = open(path, "rb").read()
    json_length = struct.unpack_from("<I", data, 12)[0]
    document = json.loads(data[20:20 + json_length])
    return document, data[20 + json_length:]


def write(path, document, binary_chunk):
    text = json.dumps(document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    body = struct.pack("<II", len(text), 0x4E4F534A) + text + binary_chunk
    open(path, "wb").write(struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body)


def main():
    good = os.path.join(FOLDER, "arm.glb")
    data = open(good, "rb").read()
    open(os.path.join(FOLDER, "arm_truncated.glb"), "wb").write(data[:len(data) // 2])

    document, binary_chunk = read(good)
    skin = document["skins"][0]
    skin["joints"] = skin["joints"][:1]
    document["accessors"][skin["inverseBindMatrices"]]["count"] = 1
    document["animations"] = []
    write(os.path.join(FOLDER, "arm_bad_joint.glb"), document, binary_chunk)

    document, binary_chunk = read(good)
    mesh_node = next(i for i, node in enumerate(document["nodes"]) if "mesh" in node)
    document["animations"][0]["channels"][0]["target"]["node"] = mesh_node
    write(os.path.join(FOLDER, "arm_moves_mesh.glb"), document, binary_chunk)


main()
