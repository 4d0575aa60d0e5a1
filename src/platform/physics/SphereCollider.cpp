/*
 * Gives a sphere collider its Bullet shape, either made new or resized in place, with the radius
 * scaled the same way in both cases.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/data/TypeBuilder.h"

namespace vantage {

VANTAGE_COMPONENT(SphereCollider);

void SphereCollider::Describe(ComponentType& type) {
    TypeBuilder<SphereCollider>(type).Fields<Collider>().Fields<RoundCollider>();
}

namespace {
// A sphere cannot stretch, so the largest axis decides, signs ignored: radius 0.5 at scale (1, -3,
// 2) gives 1.5.
float ScaledRadius(float radius, const glm::vec3& scale) {
    return std::abs(radius) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}
}  // namespace

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const glm::vec3& scale) {
    return std::make_unique<btSphereShape>(ScaledRadius(radius_, scale));
}

bool SphereCollider::Refit(btCollisionShape& shape, const glm::vec3& scale) {
    // The cast is unchecked: the shape must be a btSphereShape, as MakeShape creates.
    static_cast<btSphereShape&>(shape).setUnscaledRadius(ScaledRadius(radius_, scale));
    return true;
}

}  // namespace vantage
