// A directional light such as the sun: it shines along its object's forward axis.
#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class ComponentType;

class Light final : public Component {
public:
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    // How much of this light a shadow takes away, 0..1; 0 casts no shadows. Only the sun the renderer uses
    // (the latest enabled light) casts them.
    float ShadowStrength() const { return shadowStrength_; }
    void SetShadowStrength(float strength) { shadowStrength_ = strength; }
    glm::vec3 Direction() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color color_;
    float intensity_ = 1.0f;
    float shadowStrength_ = 0.0f;
    VANTAGE_FIELDS(color_, intensity_, shadowStrength_);
};

}  // namespace vantage
