#include "shooting/TargetHitPart.h"

#include "platform/data/TypeBuilder.h"
#include "practice/TrainingTarget.h"

namespace vantage {

VANTAGE_COMPONENT(TargetHitPart);

void TargetHitPart::Describe(ComponentType& type) {
    using C = TargetHitPart;
    TypeBuilder<C>(type).Field(VANTAGE_FIELD(IsHead)).Field(VANTAGE_FIELD(TT));
}

void TargetHitPart::GotHit() {
    TT->GotHit(IsHead);
}

}  // namespace vantage
