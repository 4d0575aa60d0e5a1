// A sky, fog and ambient light, put into RenderSettings each time the component's object becomes active: one
// on the scene's root sets the scene's look, one inside a mission's object the look of that mission while it
// plays. The latest enabled wins; game code may change the settings afterwards (the shop's sky).
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/data/Asset.h"
#include "platform/data/FieldTypes.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

namespace vantage {

class ComponentType;

class SceneEnvironment final : public Component {
public:
protected:
    void OnEnable() override;

private:
    Asset<Material> skybox_;
    bool fog_ = false;
    Color fogColor_ = RenderSettings::kDefaultFogColor;
    float fogDensity_ = RenderSettings::kDefaultFogDensity;
    float fogStart_ = 0.0f;
    float fogEnd_ = 0.0f;
    Color ambientLight_ = RenderSettings::kDefaultAmbientLight;
    VANTAGE_FIELDS(skybox_, fog_, fogColor_, fogDensity_, fogStart_, fogEnd_, ambientLight_);
};

}  // namespace vantage
