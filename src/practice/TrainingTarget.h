// A pop-up target of the practice range: pays for the first hit while shown, then makes way for the next.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class Animator;

class TrainingTarget : public Component {
public:
    void GotHit(bool IsHead);
    // Delayed call after a hit: the target leaves with a cheer.
    void ActiveNext();
    VANTAGE_OPS(ActiveNext);

    Ref<Animator> Anim;
    VANTAGE_FIELDS(Anim);

    bool GotShot = false;

protected:
    void OnEnable() override;
};

}  // namespace vantage
