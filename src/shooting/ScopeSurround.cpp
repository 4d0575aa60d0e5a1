#include "shooting/ScopeSurround.h"

#include "platform/data/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace vantage {

VANTAGE_COMPONENT(ScopeSurround);

void ScopeSurround::Describe(ComponentType& type) {
    using C = ScopeSurround;
    TypeBuilder<C>(type).Fields().Op("SetAlpha", &C::SetAlpha);
}

void ScopeSurround::SetAlpha(float alpha) {
    for (const Ref<Image>& part : Parts) {
        part->SetAlpha(alpha);
    }
}

}  // namespace vantage
