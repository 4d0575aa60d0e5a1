// Scrolls a material's texture sideways: moving water, or a sky that turns.
#pragma once

#include "platform/core/Component.h"
#include "platform/data/Asset.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class Material;

class Water : public Component {
public:
    void RotateSky();
    VANTAGE_OPS(RotateSky);

    // Texture widths per second of game time.
    float Multiplier = 0.03f;
    float scrollSpeed = 0.0f;
    Asset<Material> WaterMat;
    VANTAGE_FIELDS(Multiplier, WaterMat);

protected:
    void Update() override;
};

}  // namespace vantage
