// A hit zone on one collider of a zombie: turns a shot or a blast into head or body damage on its zombie.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class Zombie;

class HitPartZombie : public Component {
public:
    void GotHit();
    void GotExploded();

    Ref<Zombie> AC;
    bool IsHead = false;
    VANTAGE_FIELDS(AC, IsHead);
};

}  // namespace vantage
