/*
 * Brings up practice targets: the public call only starts a delay, and the delayed step picks and
 * shows one.
 */
#include "game/LevelData.h"

#include "game/MyGameManager.h"
#include "platform/data/TypeBuilder.h"
#include "platform/time/Random.h"
#include "platform/ui/Sprite.h"
#include "shooting/ImpactEffect.h"

namespace vantage {

VANTAGE_COMPONENT(LevelData);

void LevelData::ActiveNext() {
    // Found by its name, so the string must match the method listed in VANTAGE_OPS.
    Invoke("ActiveWithDelay", 1.0f);
}

void LevelData::ActiveWithDelay() {
    // With 4 targets the index is 0 to 3; Targets must not be empty.
    GameObject& target = *Targets[Random::Range(0, Targets.Count())];
    target.SetActive(true);
    MyGameManager::Instance->ApplyTargetActiveEffect(target.GetTransform().Position() +
                                                     ImpactEffect::kTargetAppearsRise);
}

}  // namespace vantage
