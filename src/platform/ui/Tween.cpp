/*
 * Forwards a tween request to the TweenRunner of the rect's own engine; no tween state is kept
 * here.
 */
#include "platform/ui/Tween.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TweenRunner.h"

namespace vantage {

void Tween::MoveLocalX(RectTransform& rect, float x, float duration) {
    rect.GetEngine().Get<TweenRunner>().MoveLocalX(rect, x, duration);
}

}  // namespace vantage
