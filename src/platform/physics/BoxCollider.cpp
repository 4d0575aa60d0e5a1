#include "platform/physics/BoxCollider.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <glm/common.hpp>

#include "platform/data/TypeBuilder.h"
#include "platform/physics/BulletLink.h"

namespace vantage {

VANTAGE_COMPONENT(BoxCollider);

void BoxCollider::Describe(ComponentType& type) {
    TypeBuilder<BoxCollider>(type).Fields<Collider>().Fields();
}

void BoxCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    RebuildShape();
}

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = size;
    RebuildShape();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const glm::vec3& scale) {
    const glm::vec3 half = glm::abs(size_ * scale) * 0.5f;
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // Bullet keeps its margin inside the box; thin boxes need a thinner one to keep their true size.
    const float thinnest = std::min({half.x, half.y, half.z});
    box->setMargin(std::min(box->getMargin(), thinnest * 0.25f));
    return box;
}

}  // namespace vantage
