// What a ray cast found: the collider, its body, the object that counts as hit, and where.
#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Ref.h"

namespace vantage {

class Collider;
class GameObject;
class Rigidbody;

struct RaycastHit {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;    // the collider's body; empty when it has none
    Ref<GameObject> gameObject;  // the body's object, else the collider's own object
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace vantage
