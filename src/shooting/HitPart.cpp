#include "shooting/HitPart.h"

#include <glm/vec3.hpp>

#include "enemies/AiController.h"
#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/data/TypeBuilder.h"
#include "shooting/ImpactEffect.h"

namespace vantage {

namespace {
// The sniper gun, bow and crossbow kill a fresh soldier with one head shot or two body shots; the rifle takes
// twice as many.
constexpr int kSoldierHeadDamage = 120;
constexpr int kSoldierBodyDamage = 60;
constexpr int kRifleHeadDamage = 60;
constexpr int kRifleBodyDamage = 27;
// Below this a head shot of the sniper gun kills.
constexpr int kActionBulletHealth = 110;
}  // namespace

VANTAGE_COMPONENT(HitPart);

void HitPart::GotHit() {
    MyGameManager& manager = *MyGameManager::Instance;
    const bool rifle = manager.LD->IsRiffle;
    const int damage = IsHead ? (rifle ? kRifleHeadDamage : kSoldierHeadDamage)
                              : (rifle ? kRifleBodyDamage : kSoldierBodyDamage);
    // The owner ignores hits once dead, but the head shot still pays and shows: the reward is the zone's.
    AC->ApplyDamage(damage, IsHead);
    const glm::vec3 position = GetTransform().Position();
    if (IsHead) {
        if (!AC->IsThisCiv) {
            manager.ActiveScoreHeadShot(GetTransform());
        }
        manager.ApplyHitEffect(ImpactEffect::HeadShot, position);
    }
    manager.ApplyHitEffect(ImpactEffect::Blood, position + ImpactEffect::kBloodRise);
}

void HitPart::GotExploded() {
    if (!IsHead) {
        AC->ApplyDamage(AiController::kBlastDamage, true);
    }
}

bool HitPart::IsCiv() {
    return AC->IsThisCiv;
}

bool HitPart::CanActionBullet() {
    // A dead owner is never the last enemy still to kill, so his head never launches the bullet camera to a
    // corpse.
    return IsHead && AC->CurrentHealth < kActionBulletHealth && AC->CurrentHealth > 0 && !AC->IsThisCiv;
}

}  // namespace vantage
