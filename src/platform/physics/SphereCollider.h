// A sphere collider: a ball around a centre in the object's own space; the largest axis of scale sizes it.
#pragma once

#include "platform/physics/RoundCollider.h"

namespace vantage {

class SphereCollider final : public RoundCollider {
public:
    static void Describe(ComponentType& type);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) override;
    bool Refit(btCollisionShape& shape, const glm::vec3& scale) override;
};

}  // namespace vantage
