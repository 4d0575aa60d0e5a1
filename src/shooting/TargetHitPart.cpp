#include "shooting/TargetHitPart.h"

#include "platform/data/TypeBuilder.h"
#include "practice/TrainingTarget.h"

namespace vantage {

void TargetHitPart::Describe(ComponentType& type) {
    TypeBuilder<TargetHitPart>(type).Field("IsHead", &TargetHitPart::IsHead).Field("TT", &TargetHitPart::TT);
}

void TargetHitPart::GotHit() {
    TT->GotHit(IsHead);
}

}  // namespace vantage
