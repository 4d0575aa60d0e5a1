#include "game/LevelData.h"

#include "game/MyGameManager.h"
#include "platform/data/TypeBuilder.h"
#include "platform/time/Random.h"
#include "platform/ui/Sprite.h"
#include "shooting/ImpactEffect.h"

namespace vantage {

void PlayerWalkerMissionData::Describe(RecordBuilder<PlayerWalkerMissionData>& record) {
    using P = PlayerWalkerMissionData;
    record.Field("NxtStepPos", &P::NxtStepPos)
        .Field("Enemies", &P::Enemies)
        .Field("Extra", &P::Extra)
        .Field("BossSprite", &P::BossSprite);
}

void LevelData::Describe(ComponentType& type) {
    TypeBuilder<LevelData>(type)
        .Field("MissionNo", &LevelData::MissionNo)
        .Field("NoOfEnemy", &LevelData::NoOfEnemy)
        .Field("IsRiffle", &LevelData::IsRiffle)
        .Field("HasParent", &LevelData::HasParent)
        .Field("IsBowArrow", &LevelData::IsBowArrow)
        .Field("IsCrossBow", &LevelData::IsCrossBow)
        .Field("IsZombieMode", &LevelData::IsZombieMode)
        .Field("PlayerSpawnPoint", &LevelData::PlayerSpawnPoint)
        .Field("CamTargetPos", &LevelData::CamTargetPos)
        .Field("PWMD", &LevelData::PWMD)
        .Field("Targets", &LevelData::Targets)
        .Op("ActiveNext", &LevelData::ActiveNext)
        .Op("ActiveWithDelay", &LevelData::ActiveWithDelay)
        .Op("CreateZombieWave", &LevelData::CreateZombieWave)
        .Op("CreateNewZombie", &LevelData::CreateNewZombie)
        .Op("CreateNewNumberZombie", &LevelData::CreateNewNumberZombie);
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
