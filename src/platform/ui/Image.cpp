/*
 * Keeps the fill fraction within 0..1 on writing and on reading, and describes the fields of
 * Graphic ahead of the image's own.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

namespace {
float ClampFill(float amount) {
    // NaN is caught before the clamp and counts as empty.
    return std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}
}  // namespace

VANTAGE_COMPONENT(Image);

void Image::Describe(ComponentType& type) {
    TypeBuilder<Image>(type).Fields<Graphic>().Fields();
}

float Image::FillAmount() const {
    return ClampFill(fillAmount_);
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = ClampFill(amount);
}

}  // namespace vantage
