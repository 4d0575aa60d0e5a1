// The root of a screen-space UI overlay: scales its reference resolution to the screen and ranks overlays.
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/data/FieldTypes.h"
#include "platform/ui/Rect.h"

namespace vantage {

// Elements below a canvas are laid out in canvas units: the reference resolution (1920x1080) scaled to the
// screen by one factor, the geometric mean of the width and height ratios when MatchWidthOrHeight is 0.5
// (0 matches the width alone, 1 the height alone). A canvas covers the whole screen wherever it sits in the
// hierarchy; canvases with a higher sort order are on top, equal ones in hierarchy order (later on top).
class Canvas final : public Component {
public:
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    glm::vec2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(glm::vec2 resolution) { referenceResolution_ = resolution; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The whole screen in canvas units, from the lower-left corner.
    Rect CanvasRect() const;

    // exp(lerp(log(screen.x / reference.x), log(screen.y / reference.y), match)); 1 for an empty screen
    // or reference.
    static float ScaleFor(glm::vec2 screen, glm::vec2 reference, float match);

private:
    void OnEnable() override;
    void OnDisable() override;

    int sortOrder_ = 0;
    glm::vec2 referenceResolution_{1920.0f, 1080.0f};
    float match_ = 0.5f;
    VANTAGE_FIELDS(sortOrder_, referenceResolution_, (match_, "MatchWidthOrHeight"));
};

}  // namespace vantage
