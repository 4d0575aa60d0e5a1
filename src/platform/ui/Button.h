// A UI push button: a press released over it calls its bindings, while it is interactable. With press
// feedback it is drawn a little smaller and darker while a finger holds it, and is itself again on release.
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/data/FieldTypes.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/UiBinding.h"

namespace vantage {

class Button final : public Component, public PointerTarget {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    List<UiBinding>& OnClick() { return onClick_; }

    // Calls the bindings in order, each inside the fault guard, whether or not the button is interactable.
    void Click();

    bool PressFeedback() const { return pressFeedback_; }
    void SetPressFeedback(bool feedback) { pressFeedback_ = feedback; }
    bool Held() const { return held_; }

protected:
    void OnDisable() override;

private:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent& event) override;
    // Gives back the size and colour the press took; nothing when no press is held.
    void LetGo();

    bool interactable_ = true;
    bool pressFeedback_ = false;
    List<UiBinding> onClick_;
    VANTAGE_FIELDS(interactable_, pressFeedback_, onClick_);

    bool held_ = false;
    glm::vec2 heldSize_{0.0f};
    Color heldColor_;
};

}  // namespace vantage
