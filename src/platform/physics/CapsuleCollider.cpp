#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <glm/common.hpp>

#include "platform/data/TypeBuilder.h"

namespace vantage {

VANTAGE_COMPONENT(CapsuleCollider);

void CapsuleCollider::Describe(ComponentType& type) {
    TypeBuilder<CapsuleCollider>(type).Fields<Collider>().Fields<RoundCollider>().Fields();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    RebuildShape();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    direction_ = direction;
    RebuildShape();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const glm::vec3& scale) {
    const glm::vec3 s = glm::abs(scale);
    const int axis = static_cast<int>(direction_);
    // The radius follows the larger of the two scales across the axis, the height the scale along it.
    const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
    const float radius = std::abs(radius_) * across;
    // A capsule shorter than its two round ends is a ball.
    const float cylinder = std::max(0.0f, std::abs(height_) * s[axis] - 2.0f * radius);
    switch (direction_) {
        case CapsuleDirection::X:
            return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case CapsuleDirection::Y:
            return std::make_unique<btCapsuleShape>(radius, cylinder);
        case CapsuleDirection::Z:
            return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    }
    return nullptr;
}

}  // namespace vantage
