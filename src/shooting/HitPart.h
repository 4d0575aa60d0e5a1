// A hit zone on one collider of a soldier or civilian: turns a shot or a blast into head or body damage on
// its owner.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class AiController;

class HitPart : public Component {
public:
    void GotHit();
    void GotExploded();
    bool IsCiv();
    // Whether this hit may be carried by the bullet camera: a head shot that kills a living enemy.
    bool CanActionBullet();

    Ref<AiController> AC;
    bool IsHead = false;
    VANTAGE_FIELDS(AC, IsHead);
};

}  // namespace vantage
