#include "platform/render/SceneEnvironment.h"

#include "platform/core/Engine.h"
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
        .Field(VANTAGE_FIELD(fogStart_))
        .Field(VANTAGE_FIELD(fogEnd_))
        .Field(VANTAGE_FIELD(ambientLight_));
}

void SceneEnvironment::OnEnable() {
    RenderSettings& settings = GetEngine().Get<RenderSettings>();
    settings.SetSkybox(skybox_);
    settings.SetFog(fog_);
    settings.SetFogColor(fogColor_);
    settings.SetFogDensity(fogDensity_);
    settings.SetFogStart(fogStart_);
    settings.SetFogEnd(fogEnd_);
    settings.SetAmbientLight(ambientLight_);
}

}  // namespace vantage
