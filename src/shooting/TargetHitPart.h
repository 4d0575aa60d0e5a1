// A hit zone on one collider of a practice target: hands the hit, head or body, to its target.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vantage {

class TrainingTarget;

class TargetHitPart : public Component {
public:
    static void Describe(ComponentType& type);

    void GotHit();

    bool IsHead = false;
    Ref<TrainingTarget> TT;
};

}  // namespace vantage
