/*
 * Passes each call on to the PhysicsWorld of the engine that is current at that moment. Nothing is
 * kept here, so a gravity set through it belongs to that world alone.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace vantage {

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    return Engine::Current().Get<PhysicsWorld>().Raycast(origin, direction, hit, maxDistance, layerMask);
}

List<Ref<Collider>> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask) {
    return Engine::Current().Get<PhysicsWorld>().OverlapSphere(center, radius, layerMask);
}

glm::vec3 Physics::Gravity() {
    return Engine::Current().Get<PhysicsWorld>().Gravity();
}

void Physics::SetGravity(const glm::vec3& gravity) {
    Engine::Current().Get<PhysicsWorld>().SetGravity(gravity);
}

}  // namespace vantage
