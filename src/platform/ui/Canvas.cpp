/*
 * Converts the screen size into one pixels-per-unit factor and its matching canvas rectangle, and
 * keeps the canvas listed with the event system while it is enabled.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/data/TypeBuilder.h"
#include "platform/services/Screen.h"
#include "platform/ui/EventSystem.h"

namespace vantage {

VANTAGE_COMPONENT(Canvas);

float Canvas::ScaleFor(glm::vec2 screen, glm::vec2 reference, float match) {
    // The test is negated as a whole so that a NaN size also falls back to 1 and never reaches the
    // logarithms.
    if (!(screen.x > 0.0f && screen.y > 0.0f && reference.x > 0.0f && reference.y > 0.0f)) {
        return 1.0f;
    }
    const float m = std::isfinite(match) ? Mathf::Clamp01(match) : 0.5f;
    const float logWidth = std::log(screen.x / reference.x);
    const float logHeight = std::log(screen.y / reference.y);
    // A 960x1080 screen against 1920x1080 at match 0.5 gives ln 0.5 = -0.693 and 0, halfway
    // -0.347, so a scale of about 0.707.
    return std::exp(logWidth + (logHeight - logWidth) * m);
}

float Canvas::ScaleFactor() const {
    const glm::vec2 screen = GetEngine().Get<Screen>().Size();
    return ScaleFor(screen, referenceResolution_, match_);
}

Rect Canvas::CanvasRect() const {
    const glm::vec2 screen = GetEngine().Get<Screen>().Size();
    return {glm::vec2(0.0f), screen / ScaleFor(screen, referenceResolution_, match_)};
}

void Canvas::OnEnable() {
    GetEngine().Get<EventSystem>().AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (EventSystem* events = GetEngine().Find<EventSystem>()) {
        events->RemoveCanvas(*this);
    }
}

}  // namespace vantage
