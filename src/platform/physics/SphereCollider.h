// A sphere collider: a ball around a centre in the object's own space; the largest axis of scale sizes it.
#pragma once

#include "platform/physics/Collider.h"

namespace vantage {

class SphereCollider final : public Collider {
public:
    static void Describe(ComponentType& type);

    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) override;
    bool Refit(btCollisionShape& shape, const glm::vec3& scale) override;
    glm::vec3 LocalCenter() const override { return center_; }

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace vantage
