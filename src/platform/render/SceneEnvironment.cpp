#include "platform/render/SceneEnvironment.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/TypeBuilder.h"
#include "platform/render/RenderSettings.h"

namespace vantage {

VANTAGE_COMPONENT(SceneEnvironment);

void SceneEnvironment::Describe(ComponentType& type) {
    using C = SceneEnvironment;
    TypeBuilder<C>(type)
        .Field(VANTAGE_FIELD(skybox_))
        .Field(VANTAGE_FIELD(fog_))
        .Field(VANTAGE_FIELD(fogColor_))
        .Field(VANTAGE_FIELD(fogDensity_))
        .Field(VANTAGE_FIELD(ambientLight_));
}

void SceneEnvironment::Awake() {
    RenderSettings& settings = GetGameObject().GetScene().GetEngine().Get<RenderSettings>();
    settings.SetSkybox(skybox_);
    settings.SetFog(fog_);
    settings.SetFogColor(fogColor_);
    settings.SetFogDensity(fogDensity_);
    settings.SetAmbientLight(ambientLight_);
}

}  // namespace vantage
