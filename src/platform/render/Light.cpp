#include "platform/render/Light.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/data/TypeBuilder.h"
#include "platform/render/RenderWorld.h"

namespace vantage {

VANTAGE_COMPONENT(Light);

void Light::Describe(ComponentType& type) {
    using C = Light;
    TypeBuilder<C>(type)
        .Field(VANTAGE_FIELD(color_))
        .Field(VANTAGE_FIELD(intensity_))
        .Field(VANTAGE_FIELD(shadowStrength_));
}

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
