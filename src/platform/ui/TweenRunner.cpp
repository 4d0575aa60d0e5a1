/*
 * Holds the running tweens and steps them by the clock's delta each frame. MoveLocalX drops the
 * rect's earlier entry and adds one that starts at its present X; BeginFrame then eases each
 * entry, writes the rounded X, and removes those that are finished or whose rect is gone.
 */
#include "platform/ui/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace vantage {

namespace {
constexpr float kOvershoot = 1.70158f;

float Snap(float value) {
    return std::round(value);
}
}  // namespace

TweenRunner::TweenRunner(Engine& engine) : engine_(engine) {
    tweens_.reserve(16);
}

// At t = 0, u is -1 and the sum is 1 - 2.70158 + 1.70158 = 0; at t = 1, u is 0 and the result is
// 1.
float TweenRunner::EaseOutBack(float t) {
    const float u = t - 1.0f;
    return 1.0f + (kOvershoot + 1.0f) * u * u * u + kOvershoot * u * u;
}

void TweenRunner::MoveLocalX(RectTransform& rect, float x, float duration) {
    std::erase_if(tweens_, [&](const Entry& e) { return e.rect.Id() == rect.Id(); });
    // The old tween is already erased here, so a refused request still stops it.
    if (!std::isfinite(x)) {
        Log::Error("tween of " + rect.GetGameObject().Path() + " refused: its end is not a number");
        return;
    }
    // The negated comparison also catches a NaN duration, which then jumps like 0.
    if (!(duration > 0.0f) || !std::isfinite(duration)) {
        rect.SetLocalX(Snap(x));
        return;
    }
    tweens_.push_back({Ref<RectTransform>(rect), rect.LocalX(), x, duration, 0.0});
}

bool TweenRunner::IsTweening(const RectTransform& rect) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Entry& e) { return e.rect.Id() == rect.Id(); });
}

void TweenRunner::BeginFrame() {
    const float dt = engine_.GetClock().DeltaTime();
    for (Entry& e : tweens_) {
        RectTransform* rect = e.rect.Get();
        if (rect == nullptr) {
            continue;
        }
        e.elapsed += dt;
        const bool done = e.elapsed + Clock::kWaitTolerance >= e.duration;
        const float t = done ? 1.0f : static_cast<float>(e.elapsed / e.duration);
        rect->SetLocalX(Snap(e.from + (e.to - e.from) * EaseOutBack(t)));
        if (done) {
            // Only marks the entry for the erase below, since erasing inside the loop would
            // invalidate its iterators.
            e.rect = {};
        }
    }
    std::erase_if(tweens_, [](const Entry& e) { return !e.rect; });
}

}  // namespace vantage
