// A horizontal UI slider: a value between a minimum and a maximum, set by pressing and dragging along it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBinding.h"

namespace vantage {

// The value runs from left (minimum) to right (maximum) across the slider's own rectangle. When it changes
// the fill rectangle's right anchor and the handle's anchors follow it, and the bindings are called.
class Slider final : public Component, public PointerTarget {
public:
    // Always within the limits, and whole when WholeNumbers is set (a scene's value as it is read).
    float Value() const { return Constrain(value_); }
    // Calls the bindings when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return minValue_; }
    void SetMinValue(float value) { minValue_ = value; }
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value) { maxValue_ = value; }
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole) { wholeNumbers_ = whole; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    List<UiBinding>& OnValueChanged() { return onValueChanged_; }

private:
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override {}

    float Constrain(float value) const;
    void SetFromPointer(glm::vec2 position);
    void UpdateVisuals();

    float value_ = 0.0f;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    bool interactable_ = true;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    List<UiBinding> onValueChanged_;
    VANTAGE_FIELDS(value_, minValue_, maxValue_, wholeNumbers_, interactable_, fillRect_, handleRect_,
                   onValueChanged_);
};

}  // namespace vantage
