/*
 * Forwards each request to the engine that owns the object or component, found through the object
 * itself rather than through the current engine.
 */
#include "platform/core/Lifetime.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace vantage {

void Destroy(GameObject& object, float delay) {
    object.GetScene().GetEngine().Destroy(object, delay);
}
void Destroy(Component& component) {
    component.GetEngine().Destroy(component);
}
void KeepAcrossLoads(GameObject& object) {
    object.GetScene().GetEngine().Scenes().KeepAcrossLoads(object);
}

}  // namespace vantage
