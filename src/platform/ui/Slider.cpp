/*
 * Maps a pointer position to a value and the value to anchors. Down and drag both go through
 * SetFromPointer to SetValue, which stores the constrained value, moves the visuals and then calls
 * the bindings if the value really changed.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

VANTAGE_COMPONENT(Slider);

float Slider::Constrain(float value) const {
    // The limits may be given in reverse, but std::clamp needs low <= high.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    float constrained = std::isnan(value) ? low : std::clamp(value, low, high);
    if (wholeNumbers_) {
        constrained = std::round(constrained);
    }
    return constrained;
}

float Slider::NormalizedValue() const {
    return Mathf::InverseLerp(minValue_, maxValue_, Value());
}

void Slider::SetValue(float value) {
    const float previous = Value();
    SetValueWithoutNotify(value);
    // Compares constrained values, so on a whole-number slider a move from 3.1 to 3.4 stays at 3
    // and calls nothing.
    if (Value() == previous) {
        return;
    }
    // Indexed: a binding may add bindings to this slider.
    for (int i = 0; i < onValueChanged_.Count(); ++i) {
        // Copied because the list may grow, and move its elements, while the binding runs.
        const UiBinding binding = onValueChanged_[i];
        binding.Invoke(*this);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Constrain(value);
    UpdateVisuals();
}

void Slider::OnEnable() {
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    SetFromPointer(event.position);
}

void Slider::OnPointerDrag(const PointerEvent& event) {
    SetFromPointer(event.position);
}

void Slider::SetFromPointer(glm::vec2 position) {
    Ref<RectTransform> own = GetComponent<RectTransform>();
    if (!interactable_ || !own) {
        return;
    }
    const Rect rect = own->ScreenRect();
    // With a left edge at 100 and a width of 200, a pointer at 150 gives 0.25, or 2.5 between
    // limits 0 and 10. An empty rectangle gives 0 instead of dividing by zero.
    const float t = rect.size.x > 0.0f ? Mathf::Clamp01((position.x - rect.min.x) / rect.size.x) : 0.0f;
    SetValue(minValue_ + (maxValue_ - minValue_) * t);
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        fill->SetAnchorMin({0.0f, fill->AnchorMin().y});
        fill->SetAnchorMax({t, fill->AnchorMax().y});
    }
    if (RectTransform* handle = handleRect_.Get()) {
        // Both X anchors take the same fraction, so the handle slides without stretching, and its
        // Y anchors are kept.
        handle->SetAnchorMin({t, handle->AnchorMin().y});
        handle->SetAnchorMax({t, handle->AnchorMax().y});
    }
}

}  // namespace vantage
