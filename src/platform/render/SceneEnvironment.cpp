#include "platform/render/SceneEnvironment.h"

#include "platform/core/Engine.h"
#include "platform/data/TypeBuilder.h"
#include "platform/render/RenderSettings.h"

namespace vantage {

void SceneEnvironment::Describe(ComponentType& type) {
    TypeBuilder<SceneEnvironment>(type)
        .Field("Skybox", &SceneEnvironment::skybox_)
        .Field("Fog", &SceneEnvironment::fog_)
        .Field("FogColor", &SceneEnvironment::fogColor_)
        .Field("FogDensity", &SceneEnvironment::fogDensity_)
        .Field("FogStart", &SceneEnvironment::fogStart_)
        .Field("FogEnd", &SceneEnvironment::fogEnd_)
        .Field("AmbientLight", &SceneEnvironment::ambientLight_);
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
