// A skeleton's pose: each joint's placement under its parent, sampled from a model's clips, blended, and
// turned into the matrices that skin the mesh.
#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Model.h"

namespace vantage {

struct JointPose {
    glm::vec3 translation{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

class SkeletonPose {
public:
    // Every joint at its rest placement.
    static void Rest(const Model& model, std::vector<JointPose>& pose);
    // The clip at `time` seconds over the rest pose (joints the clip does not move stay at rest). A looping
    // clip wraps round its duration; otherwise time is held to 0..duration. Keys between are linear
    // (rotations by the shorter way), or held with step keys.
    static void Sample(const Model& model, const Model::Clip& clip, float time, bool loop,
                       std::vector<JointPose>& pose);
    // `into` moved `weight` (0..1) of the way to `toward`.
    static void Blend(std::vector<JointPose>& into, const std::vector<JointPose>& toward, float weight);
    // Model-space matrix of each joint (parents first), and the skinning matrix of each: joint times its
    // inverse bind matrix.
    static void Matrices(const Model& model, const std::vector<JointPose>& pose,
                         std::vector<glm::mat4>& joints, std::vector<glm::mat4>& skin);
};

}  // namespace vantage
