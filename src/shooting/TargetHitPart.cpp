/*
 * Forwards a hit to the practice target, telling it whether this zone is a head.
 */
#include "shooting/TargetHitPart.h"

#include "platform/data/TypeBuilder.h"
#include "practice/TrainingTarget.h"

namespace vantage {

VANTAGE_COMPONENT(TargetHitPart);

void TargetHitPart::GotHit() {
    TT->GotHit(IsHead);
}

}  // namespace vantage
