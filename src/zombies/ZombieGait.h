// The visible motion of a zombie's body: legs that shuffle while it walks, arms that claw while it bites, a
// flinch at a shot, a sway while it dances and a fall when it dies, driven by its animator's state.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class Animator;

class ZombieGait : public Component {
public:
    Ref<Animator> Anim;
    Ref<Transform> Look;
    Ref<Transform> ArmL;
    Ref<Transform> ArmR;
    Ref<Transform> LegL;
    Ref<Transform> LegR;
    VANTAGE_FIELDS(Anim, Look, ArmL, ArmR, LegL, LegR);

protected:
    void LateUpdate() override;
};

}  // namespace vantage
