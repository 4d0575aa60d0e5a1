#include "shooting/HitPartZombie.h"

#include <glm/vec3.hpp>

#include "game/MyGameManager.h"
#include "platform/data/TypeBuilder.h"
#include "zombies/Zombie.h"

namespace vantage {

namespace {
// A zombie has 100 health: one head shot or two body shots kill it.
constexpr int kHeadDamage = 101;
constexpr int kBodyDamage = 60;
// A blast's damage; 200 also tells the zombie to fling a skeleton in place of its body.
constexpr int kBlastDamage = 200;

constexpr int kBloodEffect = 5;
constexpr glm::vec3 kBloodRise{0.0f, 0.5f, 0.0f};
}  // namespace

VANTAGE_COMPONENT(HitPartZombie);

void HitPartZombie::Describe(ComponentType& type) {
    using C = HitPartZombie;
    TypeBuilder<C>(type).Field(VANTAGE_FIELD(AC)).Field(VANTAGE_FIELD(IsHead));
}

void HitPartZombie::GotHit() {
    AC->ApplyDamage(IsHead ? kHeadDamage : kBodyDamage);
    MyGameManager::Instance->ApplyHitEffect(kBloodEffect, GetTransform().Position() + kBloodRise);
}

void HitPartZombie::GotExploded() {
    if (!IsHead) {
        AC->ApplyDamage(kBlastDamage);
    }
}

}  // namespace vantage
