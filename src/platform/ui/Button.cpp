#include "platform/ui/Button.h"

#include "platform/data/TypeBuilder.h"

namespace vantage {

VANTAGE_COMPONENT(Button);

void Button::Describe(ComponentType& type) {
    using C = Button;
    TypeBuilder<C>(type).Field(VANTAGE_FIELD(interactable_)).Field(VANTAGE_FIELD(onClick_));
}

void Button::Click() {
    // Indexed: a binding may add bindings to this button.
    for (int i = 0; i < onClick_.Count(); ++i) {
        const UiBinding binding = onClick_[i];
        binding.Invoke(*this);
    }
}

void Button::OnPointerUp(const PointerEvent& event) {
    if (event.releasedOver && interactable_) {
        Click();
    }
}

}  // namespace vantage
