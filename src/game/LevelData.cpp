#include "game/LevelData.h"

#include "game/MyGameManager.h"
#include "platform/data/TypeBuilder.h"
#include "platform/time/Random.h"
#include "platform/ui/Sprite.h"
#include "shooting/ImpactEffect.h"

namespace vantage {

void PlayerWalkerMissionData::Describe(RecordBuilder<PlayerWalkerMissionData>& record) {
    using C = PlayerWalkerMissionData;
    record.Field(VANTAGE_FIELD(NxtStepPos))
        .Field(VANTAGE_FIELD(Enemies))
        .Field(VANTAGE_FIELD(Extra))
        .Field(VANTAGE_FIELD(BossSprite));
}

VANTAGE_COMPONENT(LevelData);

void LevelData::Describe(ComponentType& type) {
    using C = LevelData;
    TypeBuilder<C>(type)
        .Field(VANTAGE_FIELD(MissionNo))
        .Field(VANTAGE_FIELD(NoOfEnemy))
        .Field(VANTAGE_FIELD(IsRiffle))
        .Field(VANTAGE_FIELD(HasParent))
        .Field(VANTAGE_FIELD(IsBowArrow))
        .Field(VANTAGE_FIELD(IsCrossBow))
        .Field(VANTAGE_FIELD(IsZombieMode))
        .Field(VANTAGE_FIELD(PlayerSpawnPoint))
        .Field(VANTAGE_FIELD(CamTargetPos))
        .Field(VANTAGE_FIELD(OpeningView))
        .Field(VANTAGE_FIELD(PWMD))
        .Field(VANTAGE_FIELD(Targets))
        .Op("ActiveNext", &C::ActiveNext)
        .Op("ActiveWithDelay", &C::ActiveWithDelay)
        .Op("CreateZombieWave", &C::CreateZombieWave)
        .Op("CreateNewZombie", &C::CreateNewZombie)
        .Op("CreateNewNumberZombie", &C::CreateNewNumberZombie);
}

void LevelData::ActiveNext() {
    Invoke("ActiveWithDelay", 1.0f);
}

void LevelData::ActiveWithDelay() {
    GameObject& target = *Targets[Random::Range(0, Targets.Count())];
    target.SetActive(true);
    MyGameManager::Instance->ApplyTargetActiveEffect(target.GetTransform().Position() +
                                                     ImpactEffect::kTargetAppearsRise);
}

}  // namespace vantage
