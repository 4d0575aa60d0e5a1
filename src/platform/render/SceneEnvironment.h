// A scene's own sky, fog and ambient light, given in its file and put into RenderSettings when it wakes.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/data/Asset.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

namespace vantage {

class ComponentType;

class SceneEnvironment final : public Component {
public:
    static void Describe(ComponentType& type);

protected:
    void Awake() override;

private:
    Asset<Material> skybox_;
    bool fog_ = false;
    Color fogColor_ = RenderSettings::kDefaultFogColor;
    float fogDensity_ = RenderSettings::kDefaultFogDensity;
    Color ambientLight_ = RenderSettings::kDefaultAmbientLight;
};

}  // namespace vantage
