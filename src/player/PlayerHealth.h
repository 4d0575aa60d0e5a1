// What the third-person character and the first-person rifle rig share: the health, its bar and the one
// death.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vantage {

class Image;

class PlayerHealth : public Component {
public:
    // A soldier's bullet; Trans is the bullet, where the blood shows. Losing the last health loses the
    // mission.
    void ApplyDamage(int Damage, Transform& Trans);
    // A zombie's bite. Losing the last health loses the zombie round.
    void ApplyDamageZombie(int Damage);

    int CurrentHealth = 100;
    bool DeadAlready = false;
    Ref<Image> Fill;

protected:
    // How far the bar falls for a zombie's bite on this rig.
    virtual float BiteDrop() const = 0;
    // The rig's own show of a hit that it lives through (alive) or that empties its health.
    virtual void ShowHit(bool alive) = 0;

private:
    // False for the hit that empties the health, which marks the player dead.
    bool TakeHit(int damage, float barDrop);
};

}  // namespace vantage
