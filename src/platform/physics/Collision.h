// What a collision hook is told: the other collider, its body and object, where they touched, how fast they
// met.
#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Ref.h"

namespace vantage {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    glm::vec3 point{0.0f};    // on the other collider's surface
    glm::vec3 normal{0.0f};   // the other collider's surface normal there, pointing toward this one
    float separation = 0.0f;  // negative while they overlap
};

struct Collision {
    Ref<Collider> collider;            // the other collider
    Ref<Rigidbody> rigidbody;          // the other collider's body; empty when it has none
    Ref<GameObject> gameObject;        // the other body's object, else the other collider's own object
    glm::vec3 relativeVelocity{0.0f};  // the other's velocity minus this one's, as they met
    ContactPoint contact;              // the deepest point of the first touch
};

}  // namespace vantage
