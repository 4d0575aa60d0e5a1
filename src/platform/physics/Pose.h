// Where a transform is relative to one of its ancestors (or the world), read in one walk up the parents.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace vantage {

class Transform;

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    // The placement of `transform` in the space of `ancestor` (the world when null). The physics world
    // compares these exactly between steps, so the same transforms always give the same bits.
    static Pose Of(const Transform& transform, const Transform* ancestor = nullptr);

    bool SamePlace(const Pose& other) const {
        return position == other.position && rotation == other.rotation;
    }
};

}  // namespace vantage
