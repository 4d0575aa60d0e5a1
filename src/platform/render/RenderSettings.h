// The look of the whole scene: the sky material, fog and ambient light.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Subsystem.h"
#include "platform/data/Asset.h"
#include "platform/render/Material.h"

namespace vantage {

class Engine;

class RenderSettings : public Subsystem {
public:
    static constexpr Color kDefaultFogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr float kDefaultFogDensity = 0.01f;
    static constexpr Color kDefaultAmbientLight{0.2f, 0.2f, 0.2f, 1.0f};

    explicit RenderSettings(Engine&) {}

    static RenderSettings& Current();

    // Null: no sky, the drawing camera clears to the fog colour.
    Asset<Material> Skybox() const { return skybox_; }
    void SetSkybox(Asset<Material> skybox) { skybox_ = skybox; }
    bool Fog() const { return fog_; }
    void SetFog(bool fog) { fog_ = fog; }
    const Color& FogColor() const { return fogColor_; }
    void SetFogColor(const Color& color) { fogColor_ = color; }
    // Fog begins FogStart metres from the camera. Past it, the fraction of a surface's light kept over the
    // distance d beyond the start is exp(-density * d), times a linear fade to nothing at FogEnd when FogEnd
    // lies beyond FogStart (an FogEnd of 0 or less: no linear fade). Density 0 with an end is linear fog.
    float FogDensity() const { return fogDensity_; }
    void SetFogDensity(float density) { fogDensity_ = density; }
    float FogStart() const { return fogStart_; }
    void SetFogStart(float metres) { fogStart_ = metres; }
    float FogEnd() const { return fogEnd_; }
    void SetFogEnd(float metres) { fogEnd_ = metres; }
    const Color& AmbientLight() const { return ambientLight_; }
    void SetAmbientLight(const Color& color) { ambientLight_ = color; }

private:
    Asset<Material> skybox_;
    bool fog_ = false;
    Color fogColor_ = kDefaultFogColor;
    float fogDensity_ = kDefaultFogDensity;
    float fogStart_ = 0.0f;
    float fogEnd_ = 0.0f;
    Color ambientLight_ = kDefaultAmbientLight;
};

}  // namespace vantage
