// What a UI control does with the presses the event system routes to it.
#pragma once

#include <glm/vec2.hpp>

namespace vantage {

struct PointerEvent {
    int pointerId = 0;
    // Screen pixels, origin at the lower-left corner.
    glm::vec2 position{0.0f};
    // For pointer up: the release was over the control that got the down, and was not a cancel.
    bool releasedOver = false;
};

// Mixed into the components that handle presses (buttons, sliders, event triggers). A press goes to the
// topmost raycast-target graphic under it and from there up the hierarchy to the first object with a live
// handler; every live handler of that object gets it, and the same object gets that pointer's drags and up.
class PointerTarget {
protected:
    ~PointerTarget() = default;

    virtual void OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnPointerDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent& event) = 0;

private:
    friend class EventSystem;
};

}  // namespace vantage
