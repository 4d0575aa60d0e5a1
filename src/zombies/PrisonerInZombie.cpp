/*
 * Counts the bites on a prisoner and reports the death to the manager; ReviewMe takes back both.
 */
#include "zombies/PrisonerInZombie.h"

#include "game/MyGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

namespace {
constexpr int kDeadlyBite = 2;
}  // namespace

VANTAGE_COMPONENT(PrisonerInZombie);

void PrisonerInZombie::GetHit() {
    // Later bites on a dead prisoner end here, so HitCount stays at 2 and the death is reported
    // once.
    if (AlreadyDead) {
        return;
    }
    ++HitCount;
    if (HitCount == kDeadlyBite) {
        AlreadyDead = true;
        Anim->SetBool("Dead", true);
        MyGameManager::Instance->ZombiePrisonerKillCounter();
    }
}

void PrisonerInZombie::ReviewMe() {
    HitCount = 0;
    Anim->SetBool("Dead", false);
    AlreadyDead = false;
}

}  // namespace vantage
