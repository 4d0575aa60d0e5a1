// A box collider: a box of the given size around a centre in the object's own space, scaled with the object.
#pragma once

#include "platform/data/FieldTypes.h"
#include "platform/physics/Collider.h"

namespace vantage {

class BoxCollider final : public Collider {
public:
    static void Describe(ComponentType& type);

    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    const glm::vec3& Size() const { return size_; }
    void SetSize(const glm::vec3& size);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) override;
    glm::vec3 LocalCenter() const override { return center_; }

private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
    VANTAGE_FIELDS(center_, size_);
};

}  // namespace vantage
