#include "shooting/ScopeSurround.h"

#include "platform/data/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace vantage {

void ScopeSurround::Describe(ComponentType& type) {
    using T = ScopeSurround;
    TypeBuilder<T>(type).Field("Parts", &T::Parts).Op("SetAlpha", &T::SetAlpha);
}

void ScopeSurround::SetAlpha(float alpha) {
    for (const Ref<Image>& part : Parts) {
        part->SetAlpha(alpha);
    }
}

}  // namespace vantage
