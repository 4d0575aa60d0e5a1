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
    // Exponential fog: the fraction of light kept over a distance d is exp(-density * d).
    float FogDensity() const { return fogDensity_; }
    void SetFogDensity(float density) { fogDensity_ = density; }
    const Color& AmbientLight() const { return ambientLight_; }
    void SetAmbientLight(const Color& color) { ambientLight_ = color; }

private:
    Asset<Material> skybox_;
    bool fog_ = false;
    Color fogColor_ = kDefaultFogColor;
    float fogDensity_ = kDefaultFogDensity;
    Color ambientLight_ = kDefaultAmbientLight;
};

}  // namespace vantage
