// Base of the UI's visible elements (images and text): a colour, and whether presses stop on it.
#pragma once

#include <algorithm>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

// A graphic that is a raycast target takes the presses on its rectangle, and keeps them from what lies
// beneath it, even when it is fully transparent.
class Graphic : public Component {
public:
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // The colour's opacity, clamped to 0..1; animation clips fade a graphic with it.
    void SetAlpha(float alpha) { color_.a = std::clamp(alpha, 0.0f, 1.0f); }
    VANTAGE_OPS(SetAlpha);
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

protected:
    Graphic() = default;

private:
    Color color_;
    bool raycastTarget_ = true;
    VANTAGE_FIELDS(color_, raycastTarget_);
};

}  // namespace vantage
