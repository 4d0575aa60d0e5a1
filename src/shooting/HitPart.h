// A hit zone on one collider of a soldier or civilian: turns a shot or a blast into head or body damage on
// its owner.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vantage {

class AiController;

class HitPart : public Component {
public:
    static void Describe(ComponentType& type);

    void GotHit();
    void GotExploded();
    bool IsCiv();
    // Whether this hit may be carried by the bullet camera: a head shot that kills a living enemy.
    bool CanActionBullet();

    Ref<AiController> AC;
    bool IsHead = false;
};

}  // namespace vantage
