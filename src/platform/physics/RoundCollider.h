// Base of the colliders with a centre and a radius: the sphere and the capsule.
#pragma once

#include "platform/data/FieldTypes.h"
#include "platform/physics/Collider.h"

namespace vantage {

class RoundCollider : public Collider {
public:
    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    glm::vec3 LocalCenter() const override { return center_; }

    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    VANTAGE_FIELDS(center_, radius_);
};

}  // namespace vantage
