// Runs the UI's tweens: each frame moves every tweened rect along its local X on its eased curve.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Subsystem.h"

namespace vantage {

class Engine;
class RectTransform;

// Tweens advance at the start of each frame by the frame's scaled game time, so slow motion stretches them
// and a paused game holds them. They keep running while their object is inactive and end with its
// destruction. One rect has at most one tween: a new one takes over from wherever the old one had got to.
class TweenRunner : public Subsystem {
public:
    explicit TweenRunner(Engine& engine);

    void MoveLocalX(RectTransform& rect, float x, float duration);
    bool IsTweening(const RectTransform& rect) const;

    void BeginFrame() override;

    // The out-back curve over t in 0..1: f(t) = 1 + (s + 1)(t - 1)^3 + s(t - 1)^2 with s = 1.70158, which
    // overshoots the end by 10% near t = 0.58 and comes back to land on it at t = 1.
    static float EaseOutBack(float t);

private:
    struct Entry {
        Ref<RectTransform> rect;
        float from;
        float to;
        float duration;
        double elapsed;
    };

    Engine& engine_;
    std::vector<Entry> tweens_;
};

}  // namespace vantage
