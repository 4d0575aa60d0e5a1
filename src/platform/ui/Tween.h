// Moves UI elements over time: the progression marker sliding to its mission's place.
#pragma once

namespace vantage {

class RectTransform;

class Tween {
public:
    // Moves the rect's local X from where it is to `x` over `duration` seconds of game time on an out-back
    // curve (a little past the end, then back onto it), every value rounded to a whole unit, the last one
    // round(x). A duration of 0 or less jumps at once. Replaces a tween already running on the rect.
    static void MoveLocalX(RectTransform& rect, float x, float duration);
};

}  // namespace vantage
