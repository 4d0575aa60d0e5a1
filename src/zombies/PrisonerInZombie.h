// A prisoner of the prisoner form of zombie mode: dies at the second bite, comes back with a power-up.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class Animator;

class PrisonerInZombie : public Component {
public:
    // One bite.
    void GetHit();
    // Back to life, unhurt.
    void ReviewMe();
    VANTAGE_OPS(GetHit, ReviewMe);

    int Bites() const { return HitCount; }

private:
    Ref<Animator> Anim;
    VANTAGE_FIELDS(Anim);

    int HitCount = 0;

public:
    bool AlreadyDead = false;
    bool AlreadyTaken = false;
};

}  // namespace vantage
