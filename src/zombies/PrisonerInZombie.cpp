#include "zombies/PrisonerInZombie.h"

#include "game/MyGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

namespace {
constexpr int kDeadlyBite = 2;
}  // namespace

void PrisonerInZombie::Describe(ComponentType& type) {
    TypeBuilder<PrisonerInZombie>(type)
        .Field("Anim", &PrisonerInZombie::Anim)
        .Op("GetHit", &PrisonerInZombie::GetHit)
        .Op("ReviewMe", &PrisonerInZombie::ReviewMe);
}

void PrisonerInZombie::GetHit() {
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
