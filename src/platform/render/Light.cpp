/*
 * Registers a light with the engine's RenderWorld on enable and removes it on disable, deriving
 * its direction from the object's transform when asked.
 */
#include "platform/render/Light.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/data/TypeBuilder.h"
#include "platform/render/RenderWorld.h"

namespace vantage {

VANTAGE_COMPONENT(Light);

glm::vec3 Light::Direction() const {
    return GetTransform().Forward();
}

void Light::OnEnable() {
    GetEngine().Get<RenderWorld>().Add(*this);
}
void Light::OnDisable() {
    GetEngine().Get<RenderWorld>().Remove(*this);
}

}  // namespace vantage
