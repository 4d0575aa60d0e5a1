/*
 * Computes element rectangles by walking up the hierarchy to a canvas or a root, then applying
 * each element's anchors on the way back down. Results stay in canvas units until the canvas scale
 * turns them into pixels. Nothing is cached, so every query sees the current anchors and screen
 * size.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/TypeBuilder.h"
#include "platform/services/Screen.h"
#include "platform/ui/Canvas.h"

namespace vantage {

VANTAGE_COMPONENT(RectTransform);

glm::vec2 RectTransform::ReferencePoint(const Rect& parent) const {
    const glm::vec2 low = parent.min + parent.size * anchorMin_;
    const glm::vec2 high = parent.min + parent.size * anchorMax_;
    // In a parent 400 wide starting at 0, anchors 0.25 and 0.75 lie at 100 and 300, and pivot 0.5
    // picks 200.
    return low + (high - low) * pivot_;
}

Rect RectTransform::PlaceIn(const Rect& parent) const {
    // The size delta is added to the anchored span: 400 * 0.5 - 20 = 180. With equal anchors the
    // span is 0 and the delta is the whole size.
    const glm::vec2 size = parent.size * (anchorMax_ - anchorMin_) + sizeDelta_;
    const glm::vec2 pivotAt = ReferencePoint(parent) + anchoredPosition_;
    return {pivotAt - size * pivot_, size};
}

RectTransform::Layout RectTransform::LayoutOf(const GameObject& object) {
    // A canvas ends the climb, so neither its own RectTransform nor anything above it affects the
    // layout.
    if (Ref<Canvas> canvas = object.GetComponent<Canvas>()) {
        return {canvas->CanvasRect(), canvas->ScaleFactor()};
    }
    Layout layout;
    if (const Transform* parent = object.GetTransform().Parent()) {
        layout = LayoutOf(parent->GetGameObject());
    } else {
        layout.rect = {glm::vec2(0.0f), object.GetScene().GetEngine().Get<Screen>().Size()};
    }
    if (Ref<RectTransform> rect = object.GetComponent<RectTransform>()) {
        layout.rect = rect->PlaceIn(layout.rect);
    }
    return layout;
}

Rect RectTransform::ScreenRect() const {
    const Layout layout = LayoutOf(GetGameObject());
    return {layout.rect.min * layout.scale, layout.rect.size * layout.scale};
}

glm::vec2 RectTransform::ScreenPosition() const {
    const Rect rect = ScreenRect();
    return rect.min + rect.size * pivot_;
}

void RectTransform::SetScreenPosition(glm::vec2 pixels) {
    Layout parent;
    if (const Transform* up = GetTransform().Parent()) {
        parent = LayoutOf(up->GetGameObject());
    } else {
        parent.rect = {glm::vec2(0.0f), GetEngine().Get<Screen>().Size()};
    }
    // Undoes PlaceIn for the pivot, so the pixels must become canvas units before the subtraction:
    // 300 pixels at scale 0.5 is 600, and a reference point at 500 leaves 100.
    anchoredPosition_ = pixels / parent.scale - ReferencePoint(parent.rect);
}

}  // namespace vantage
