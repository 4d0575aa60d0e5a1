#include "platform/physics/Pose.h"

#include "platform/core/Transform.h"

namespace vantage {

Pose Pose::Of(const Transform& transform, const Transform* ancestor) {
    if (&transform == ancestor) {
        return {};
    }
    if (ancestor == nullptr) {
        // The transform keeps its world placement until it moves.
        return {transform.Position(), transform.Rotation(), transform.LossyScale()};
    }
    Pose pose{transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    const Transform* parent = transform.Parent();
    if (parent == nullptr || parent == ancestor) {
        return pose;
    }
    for (; parent != nullptr && parent != ancestor; parent = parent->Parent()) {
        pose.position =
            parent->LocalPosition() + parent->LocalRotation() * (parent->LocalScale() * pose.position);
        pose.rotation = parent->LocalRotation() * pose.rotation;
        pose.scale = parent->LocalScale() * pose.scale;
    }
    // Local rotations are kept at unit length; their products drift.
    pose.rotation = glm::normalize(pose.rotation);
    return pose;
}

}  // namespace vantage
