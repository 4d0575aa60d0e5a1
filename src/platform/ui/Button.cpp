#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/data/TypeBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace vantage {

VANTAGE_COMPONENT(Button);

namespace {
// How much of its size a held button gives up, and the share of its colour it keeps.
constexpr float kButtonPressShrink = 0.06f;
constexpr float kButtonPressShade = 0.8f;
}  // namespace

void Button::OnPointerDown(const PointerEvent&) {
    if (!pressFeedback_ || !interactable_ || held_) {
        return;
    }
    held_ = true;
    if (const Ref<RectTransform> rect = GetGameObject().GetComponent<RectTransform>()) {
        heldSize_ = rect->SizeDelta();
        rect->SetSizeDelta(heldSize_ -
                           RectTransform::LayoutOf(GetGameObject()).rect.size * kButtonPressShrink);
    }
    if (const Ref<Image> image = GetGameObject().GetComponent<Image>()) {
        heldColor_ = image->GetColor();
        image->SetColor({heldColor_.r * kButtonPressShade, heldColor_.g * kButtonPressShade,
                         heldColor_.b * kButtonPressShade, heldColor_.a});
    }
}

void Button::LetGo() {
    if (!held_) {
        return;
    }
    held_ = false;
    if (const Ref<RectTransform> rect = GetGameObject().GetComponent<RectTransform>()) {
        rect->SetSizeDelta(heldSize_);
    }
    if (const Ref<Image> image = GetGameObject().GetComponent<Image>()) {
        // The opacity stays as it is now: a panel may have faded the button in while it was held.
        image->SetColor({heldColor_.r, heldColor_.g, heldColor_.b, image->GetColor().a});
    }
}

void Button::OnDisable() {
    LetGo();
}

void Button::Click() {
    // Indexed: a binding may add bindings to this button.
    for (int i = 0; i < onClick_.Count(); ++i) {
        const UiBinding binding = onClick_[i];
        binding.Invoke(*this);
    }
}

void Button::OnPointerUp(const PointerEvent& event) {
    // Itself again before the click, which may recolour or hide it.
    LetGo();
    if (event.releasedOver && interactable_) {
        Click();
    }
}

}  // namespace vantage
