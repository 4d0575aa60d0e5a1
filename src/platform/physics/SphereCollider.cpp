#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/data/TypeBuilder.h"

namespace vantage {

VANTAGE_COMPONENT(SphereCollider);

void SphereCollider::Describe(ComponentType& type) {
    using C = SphereCollider;
    TypeBuilder<C>(type)
        .Field(VANTAGE_FIELD(isTrigger_))
        .Field(VANTAGE_FIELD(center_))
        .Field(VANTAGE_FIELD(radius_));
}

void SphereCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    RebuildShape();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    RebuildShape();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const glm::vec3& scale) {
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return std::make_unique<btSphereShape>(std::abs(radius_) * largest);
}

}  // namespace vantage
