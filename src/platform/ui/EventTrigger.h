// Calls bindings when a press starts and ends on an element: the aim area, the edge zones.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/data/FieldTypes.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/UiBinding.h"

namespace vantage {

// Pointer up reaches the element that got the down wherever the finger is lifted, and a cancelled touch
// counts as lifted, so a "held" state set on down is always cleared.
class EventTrigger final : public Component, public PointerTarget {
public:
    List<UiBinding>& PointerDown() { return pointerDown_; }
    List<UiBinding>& PointerUp() { return pointerUp_; }

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void InvokeAll(const List<UiBinding>& bindings);

    List<UiBinding> pointerDown_;
    List<UiBinding> pointerUp_;
    VANTAGE_FIELDS(pointerDown_, pointerUp_);
};

}  // namespace vantage
