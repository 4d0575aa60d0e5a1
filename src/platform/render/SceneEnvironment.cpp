/*
 * Writes all its fields over RenderSettings on enabling, without merging. Nothing here puts the
 * earlier values back on disabling, so they stay until something else sets them.
 */
#include "platform/render/SceneEnvironment.h"

#include "platform/core/Engine.h"
#include "platform/data/TypeBuilder.h"
#include "platform/render/RenderSettings.h"

namespace vantage {

VANTAGE_COMPONENT(SceneEnvironment);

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
