// Where a UI element sits inside its parent: anchors, pivot, offset and size, giving its screen rectangle.
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/data/FieldTypes.h"
#include "platform/ui/Rect.h"

namespace vantage {

// Lives beside the object's Transform, which still gives the hierarchy (and, for drawing, rotation and
// scale). The anchors are fractions of the parent's rectangle; the anchored position is the pivot's offset
// from the anchors' reference point, in canvas units. An object without a RectTransform lays its children
// out in its parent's rectangle; one outside any canvas, in the screen at one pixel per unit.
class RectTransform final : public Component {
public:
    glm::vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(glm::vec2 anchor) { anchorMin_ = anchor; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(glm::vec2 anchor) { anchorMax_ = anchor; }
    glm::vec2 Pivot() const { return pivot_; }
    void SetPivot(glm::vec2 pivot) { pivot_ = pivot; }
    glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(glm::vec2 position) { anchoredPosition_ = position; }
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 size) { sizeDelta_ = size; }

    // The element's local X: the anchored position along the parent's X axis, what tweens move.
    float LocalX() const { return anchoredPosition_.x; }
    void SetLocalX(float x) { anchoredPosition_.x = x; }

    // This element's rectangle inside a parent rectangle, both in canvas units.
    Rect PlaceIn(const Rect& parent) const;
    // In screen pixels, origin at the lower-left corner.
    Rect ScreenRect() const;
    // The pivot in screen pixels; setting it moves the anchored position so the pivot lands there.
    glm::vec2 ScreenPosition() const;
    void SetScreenPosition(glm::vec2 pixels);

    // The rectangle an object lays its children out in, in its canvas's units, and that canvas's scale.
    struct Layout {
        Rect rect;
        float scale = 1.0f;
    };
    static Layout LayoutOf(const GameObject& object);

private:
    // The point, in the parent's units, from which the anchored position is measured.
    glm::vec2 ReferencePoint(const Rect& parent) const;

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 anchoredPosition_{0.0f, 0.0f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    VANTAGE_FIELDS(anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_);
};

}  // namespace vantage
