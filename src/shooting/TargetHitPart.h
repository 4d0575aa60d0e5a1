// A hit zone on one collider of a practice target: hands the hit, head or body, to its target.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class TrainingTarget;

class TargetHitPart : public Component {
public:
    void GotHit();

    bool IsHead = false;
    Ref<TrainingTarget> TT;
    VANTAGE_FIELDS(IsHead, TT);
};

}  // namespace vantage
