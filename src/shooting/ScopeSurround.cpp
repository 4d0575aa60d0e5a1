/*
 * Passes one opacity on to every image in Parts, so that they fade together.
 */
#include "shooting/ScopeSurround.h"

#include "platform/data/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace vantage {

VANTAGE_COMPONENT(ScopeSurround);

void ScopeSurround::SetAlpha(float alpha) {
    for (const Ref<Image>& part : Parts) {
        part->SetAlpha(alpha);
    }
}

}  // namespace vantage
