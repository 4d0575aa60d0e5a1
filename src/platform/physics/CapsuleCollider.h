// A capsule collider: a cylinder with round ends along one axis of the object, `height` from end to end.
#pragma once

#include <utility>

#include "platform/data/FieldTypes.h"
#include "platform/physics/RoundCollider.h"

namespace vantage {

enum class CapsuleDirection { X, Y, Z };

template <class E>
struct EnumNames;
template <>
struct EnumNames<CapsuleDirection> {
    static constexpr std::pair<const char*, CapsuleDirection> kTable[] = {
        {"x", CapsuleDirection::X}, {"y", CapsuleDirection::Y}, {"z", CapsuleDirection::Z}};
};

class CapsuleCollider final : public RoundCollider {
public:
    static void Describe(ComponentType& type);

    float Height() const { return height_; }
    void SetHeight(float height);
    CapsuleDirection Direction() const { return direction_; }
    void SetDirection(CapsuleDirection direction);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) override;

private:
    float height_ = 2.0f;
    CapsuleDirection direction_ = CapsuleDirection::Y;
    VANTAGE_FIELDS(height_, direction_);
};

}  // namespace vantage
