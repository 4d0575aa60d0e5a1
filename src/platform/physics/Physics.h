// The physics queries game code calls: ray casts and overlap spheres against the current engine's world.
#pragma once

#include <limits>

#include <glm/vec3.hpp>

#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/physics/RaycastHit.h"

namespace vantage {

class Collider;

// Queries never report triggers: rays and blasts are for hit zones and scenery, and trigger volumes would
// stand in their way. Layer masks have bit n set for layer n.
class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kAllLayers = ~0;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

    // The nearest collider along the ray within maxDistance. A collider the ray starts inside is not hit.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = kDefaultRaycastLayers);
    // Every collider that reaches into the sphere, each once.
    static List<Ref<Collider>> OverlapSphere(const glm::vec3& center, float radius,
                                             int layerMask = kAllLayers);

    static glm::vec3 Gravity();
    static void SetGravity(const glm::vec3& gravity);
};

}  // namespace vantage
