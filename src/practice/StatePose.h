// A look that tips over while its animator plays one state: a practice target knocked back by a hit, a
// prisoner lying dead. Our clips carry events only, so poses that a player must see are set here.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class Animator;

class StatePose : public Component {
public:
    Ref<Animator> Anim;
    Ref<Transform> Pivot;
    std::string State;
    // Degrees about the pivot's x axis, reached after Ease seconds of the state.
    float Angle = 90.0f;
    float Ease = 0.3f;
    VANTAGE_FIELDS(Anim, Pivot, State, Angle, Ease);

protected:
    void LateUpdate() override;

private:
    float held_ = 0.0f;
};

}  // namespace vantage
