#include "shooting/HitPartZombie.h"

#include "game/MyGameManager.h"
#include "platform/data/TypeBuilder.h"
#include "shooting/ImpactEffect.h"
#include "zombies/Zombie.h"

namespace vantage {

namespace {
// A zombie has 100 health: one head shot or two body shots kill it.
constexpr int kZombieHeadDamage = 101;
constexpr int kZombieBodyDamage = 60;
}  // namespace

VANTAGE_COMPONENT(HitPartZombie);

void HitPartZombie::GotHit() {
    AC->ApplyDamage(IsHead ? kZombieHeadDamage : kZombieBodyDamage);
    MyGameManager::Instance->ApplyHitEffect(ImpactEffect::Blood,
                                            GetTransform().Position() + ImpactEffect::kBloodRise);
}

void HitPartZombie::GotExploded() {
    if (!IsHead) {
        AC->ApplyDamage(Zombie::kBlastDamage);
    }
}

}  // namespace vantage
