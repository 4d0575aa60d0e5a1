"""Builds every person of the game in Blender and writes each as a glTF binary into content/models/.

Run by scripts/art/build.sh: blender --background --factory-startup --python scripts/art/build_people.py
[-- NAME ...]; build_test_models.py uses its pieces for the tests' small models. Each model is the shared rig, the person's parts bound rigidly to its bones (flat-shaded, one
material per colour) and one animation per clip, keyed linearly.
"""
import os
import sys

import bmesh
import bpy
from mathutils import Euler, Matrix, Quaternion, Vector

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import clips  # noqa: E402
import people  # noqa: E402
import rig  # noqa: E402

OUT = os.path.join(HERE, "..", "..", "content", "models")
FPS = 30


def fresh_scene():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.context.scene.render.fps = FPS


def make_armature(bones=rig.BONES):
    data = bpy.data.armatures.new("Rig")
    armature = bpy.data.objects.new("Rig", data)
    bpy.context.scene.collection.objects.link(armature)
    bpy.context.view_layer.objects.active = armature
    bpy.ops.object.mode_set(mode="EDIT")
    for name, (parent, head, tail) in bones.items():
        bone = data.edit_bones.new(name)
        bone.head, bone.tail = head, tail
        # Local z forward (feet point forward already, so theirs is up).
        bone.align_roll(Vector((0, 0, 1)) if name.startswith("Foot") else Vector((0, -1, 0)))
        if parent:
            bone.parent = data.edit_bones[parent]
    bpy.ops.object.mode_set(mode="OBJECT")
    return armature


def set_pose(armature, pose, evaluate=True):
    """Puts the bones in `pose`. While clips are keyed nothing is evaluated: that would play the clips already
    keyed over the pose before its keys are taken."""
    for bone in armature.pose.bones:
        bone.rotation_mode = "QUATERNION"
        bone.rotation_quaternion = Quaternion()
        bone.location = Vector()
    for name, value in pose.items():
        if name == "lift":
            dx, dy, dz = value
            # The hips' local axes: x across, y up, z forward (-y in Blender).
            armature.pose.bones["Hips"].location = Vector((dx, dz, -dy))
        else:
            armature.pose.bones[name].rotation_quaternion = Euler([v * 3.14159265 / 180 for v in value]).to_quaternion()
    if evaluate:
        bpy.context.view_layer.update()


def rifle_parts(kind, armature):
    """The rifle built in the aim pose at the right hand, pointing ahead, then carried back to the rest pose
    so the hand holds it that way when it aims."""
    set_pose(armature, clips.mirror(clips.AIM))
    hand = armature.pose.bones["Hand.R"]
    rest_from_aim = armature.data.bones["Hand.R"].matrix_local @ hand.matrix.inverted()
    h = hand.tail.copy()
    body, wood = ("gold", "gold") if kind == "rifle_gold" else ("metal", "wood")
    boxes = [((0, -0.08, 0.05), (0.06, 0.46, 0.1), body), ((0, 0.24, 0.02), (0.05, 0.3, 0.12), wood),
             ((0, -0.03, -0.04), (0.04, 0.06, 0.12), wood)]
    if kind == "sniper":
        boxes += [((0, -0.62, 0.07), (0.03, 0.66, 0.03), "metal"), ((0, -0.08, 0.14), (0.05, 0.3, 0.06), "black"),
                  ((0, -0.24, 0.14), (0.07, 0.03, 0.07), "black"), ((0, -0.62, -0.02), (0.02, 0.02, 0.14), "metal")]
    else:
        boxes += [((0, -0.48, 0.07), (0.03, 0.36, 0.03), "metal"), ((0, -0.14, -0.07), (0.045, 0.07, 0.18), body),
                  ((0, -0.02, 0.12), (0.02, 0.14, 0.03), "metal")]
    set_pose(armature, {})
    return [("box", "Hand.R", rest_from_aim @ (h + Vector(c)), s, colour, rest_from_aim.to_3x3()) for c, s, colour in boxes]


def make_body(name, parts, armature, bones=rig.BONES):
    bones = list(bones)
    colours = []
    mesh = bmesh.new()
    deform = mesh.verts.layers.deform.verify()
    expanded = []
    for part in parts:
        expanded += rifle_parts(part, armature) if isinstance(part, str) else [part + (Matrix.Identity(3),)]
    for kind, bone, centre, size, colour, turn in expanded:
        if kind == "box":
            made = bmesh.ops.create_cube(mesh, size=1.0)
        else:
            made = bmesh.ops.create_uvsphere(mesh, u_segments=8, v_segments=6, radius=0.5)
        verts = made["verts"]
        place = Matrix.Translation(Vector(centre)) @ turn.to_4x4() @ Matrix.Diagonal((*size, 1.0))
        bmesh.ops.transform(mesh, matrix=place, verts=verts)
        if colour not in colours:
            colours.append(colour)
        for v in verts:
            v[deform][bones.index(bone)] = 1.0
        for face in {f for v in verts for f in v.link_faces}:
            face.material_index = colours.index(colour)
    data = bpy.data.meshes.new(name)
    mesh.to_mesh(data)
    mesh.free()
    for colour in colours:
        material = bpy.data.materials.new(colour)
        material.use_nodes = True
        shader = material.node_tree.nodes["Principled BSDF"]
        shader.inputs["Base Color"].default_value = (*people.COLOURS[colour], 1.0)
        shader.inputs["Roughness"].default_value = 0.9
        data.materials.append(material)
    body = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(body)
    for bone in bones:
        body.vertex_groups.new(name=bone)
    body.parent = armature
    body.modifiers.new("Rig", "ARMATURE").object = armature
    return body


def key_clips(armature, clip_table):
    armature.animation_data_create()
    for clip_name, (length, _loop, keys, *how) in clip_table.items():
        action = bpy.data.actions.new(clip_name)
        armature.animation_data.action = action
        keyed = sorted({bone for _t, pose in keys for bone in pose if bone != "lift"})
        lifts = any("lift" in pose for _t, pose in keys)
        previous = {}
        for t, pose in keys:
            set_pose(armature, pose, evaluate=False)
            frame = round(t * FPS)
            for bone in keyed:
                pb = armature.pose.bones[bone]
                q = pb.rotation_quaternion.copy()
                if bone in previous:
                    q.make_compatible(previous[bone])
                pb.rotation_quaternion = q
                previous[bone] = q
                pb.keyframe_insert("rotation_quaternion", frame=frame)
            if lifts:
                armature.pose.bones["Hips"].keyframe_insert("location", frame=frame)
        for curve in action.fcurves:
            for point in curve.keyframe_points:
                point.interpolation = how[0] if how else "LINEAR"
        track = armature.animation_data.nla_tracks.new()
        track.name = clip_name
        track.strips.new(clip_name, 0, action)
        armature.animation_data.action = None
        assert abs(keys[-1][0] - length) < 1e-6, f"{clip_name} ends at {keys[-1][0]}, not {length}"


def build(name, parts, clip_table, folder=OUT, bones=rig.BONES):
    fresh_scene()
    armature = make_armature(bones)
    make_body(name, parts, armature, bones)
    key_clips(armature, clip_table)
    set_pose(armature, {})
    os.makedirs(folder, exist_ok=True)
    bpy.ops.export_scene.gltf(filepath=os.path.join(folder, name + ".glb"), export_format="GLB",
                              export_animations=True, export_nla_strips=True, export_force_sampling=False,
                              export_skins=True, export_morph=False, export_texcoords=False, export_colors=False,
                              export_yup=True, export_apply=False)


def main():
    names = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else list(people.MODELS)
    for name in names:
        build(name, *people.MODELS[name])


if __name__ == "__main__":
    main()
