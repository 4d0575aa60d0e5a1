#include "platform/ui/Image.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

namespace {
float ClampFill(float amount) {
    return std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}
}  // namespace

VANTAGE_COMPONENT(Image);

void Image::Describe(ComponentType& type) {
    using C = Image;
    TypeBuilder<C> builder(type);
    DescribeGraphic(builder);
    builder.Field(VANTAGE_FIELD(sprite_))
        .Field("Type", &C::imageType_)
        .Field(VANTAGE_FIELD(fillMethod_))
        .Field(VANTAGE_FIELD(fillAmount_));
}

float Image::FillAmount() const {
    return ClampFill(fillAmount_);
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = ClampFill(amount);
}

}  // namespace vantage
