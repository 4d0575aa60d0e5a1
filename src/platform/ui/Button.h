// A UI push button: a press released over it calls its bindings, while it is interactable.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/UiBinding.h"

namespace vantage {

class Button final : public Component, public PointerTarget {
public:
    static void Describe(ComponentType& type);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    List<UiBinding>& OnClick() { return onClick_; }

    // Calls the bindings in order, each inside the fault guard, whether or not the button is interactable.
    void Click();

private:
    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerUp(const PointerEvent& event) override;

    bool interactable_ = true;
    List<UiBinding> onClick_;
};

}  // namespace vantage
