/*
 * Applies hits to the player and reports the death. Both entry points ignore a player already
 * dead, share TakeHit, and differ in the bar's drop and the ending they ask the manager for.
 */
#include "player/PlayerHealth.h"

#include "game/MyGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "player/HealthBar.h"

namespace vantage {

void PlayerHealth::ApplyDamage(int Damage, Transform& Trans) {
    if (DeadAlready) {
        return;
    }
    GameObject& blood = *MyGameManager::Instance->PlayerBloodDrip;
    blood.GetTransform().SetPosition(Trans.Position());
    blood.SetActive(true);
    if (!TakeHit(Damage, HealthBar::kDropPerHit)) {
        MyGameManager::Instance->MissionEnd(false, 1);
    }
}

void PlayerHealth::ApplyDamageZombie(int Damage) {
    if (!DeadAlready && !TakeHit(Damage, BiteDrop())) {
        MyGameManager::Instance->YouDied();
    }
}

bool PlayerHealth::TakeHit(int damage, float barDrop) {
    CurrentHealth -= damage;
    // The drop ignores the damage: a hit of 30 with a drop of 0.15 takes health from 100 to 70 but
    // a full bar to 0.85.
    Fill->SetFillAmount(Fill->FillAmount() - barDrop);
    const bool alive = CurrentHealth > 0;
    DeadAlready = !alive;
    ShowHit(alive);
    return alive;
}

}  // namespace vantage
