// Flings an object with one push and removes it later: the skeleton left by a figure a blast killed.
#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vantage {

class Rigidbody;

class FlyMe : public Component {
public:
    static void Describe(ComponentType& type);

    // Trans is the blast's direction; only its horizontal part steers, the throw upward is always the same.
    void FlyNow(glm::vec3 Trans);

    Ref<Rigidbody> Rb;
};

}  // namespace vantage
