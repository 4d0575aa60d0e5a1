/*
 * Runs one list of bindings on pointer down and another on pointer up, wherever the release
 * happened.
 */
#include "platform/ui/EventTrigger.h"

#include "platform/data/TypeBuilder.h"

namespace vantage {

VANTAGE_COMPONENT(EventTrigger);

void EventTrigger::OnPointerDown(const PointerEvent&) {
    InvokeAll(pointerDown_);
}

void EventTrigger::OnPointerUp(const PointerEvent&) {
    InvokeAll(pointerUp_);
}

void EventTrigger::InvokeAll(const List<UiBinding>& bindings) {
    for (int i = 0; i < bindings.Count(); ++i) {
        // Works on a copy, with the count read again each turn, so the list may change during a
        // call.
        const UiBinding binding = bindings[i];
        binding.Invoke(*this);
    }
}

}  // namespace vantage
