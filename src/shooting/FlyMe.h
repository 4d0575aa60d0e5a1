// Flings an object with one push and removes it later: the skeleton left by a figure a blast killed.
#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class Rigidbody;

class FlyMe : public Component {
public:
    // Trans is the blast's direction; only its horizontal part steers, the throw upward is always the same.
    void FlyNow(glm::vec3 Trans);

    Ref<Rigidbody> Rb;
    VANTAGE_FIELDS(Rb);
};

}  // namespace vantage
