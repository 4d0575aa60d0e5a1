/*
 * Stores the centre and radius, and has the shape rebuilt after either is set.
 */
#include "platform/physics/RoundCollider.h"

namespace vantage {

void RoundCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    RebuildShape();
}

void RoundCollider::SetRadius(float radius) {
    radius_ = radius;
    RebuildShape();
}

}  // namespace vantage
