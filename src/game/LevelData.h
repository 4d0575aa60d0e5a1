// The record of one mission or arena: kills needed, weapon kind, where the player stands, the failure view.
#pragma once

#include "game/PlayerWalkerMissionData.h"
#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"
#include "platform/time/Routine.h"

namespace vantage {

class LevelData : public Component {
public:
    // Practice range: a random target appears a second later.
    void ActiveNext();

    // Zombie mode (defined in zombies/LevelDataZombieWaves.cpp): a wave for the arena's form, and one
    // zombie at a random spawn point, from a random template or from template No.
    void CreateZombieWave();
    void CreateNewZombie();
    void CreateNewNumberZombie(int No);

    int MissionNo = 0;
    int NoOfEnemy = 0;
    bool IsRiffle = false;
    bool HasParent = false;
    bool IsBowArrow = false;
    bool IsCrossBow = false;
    bool IsZombieMode = false;
    Ref<Transform> PlayerSpawnPoint;
    Ref<Transform> CamTargetPos;
    // Where the opening view looks: the middle of the mission's first enemies, chest high; none in an arena.
    Ref<Transform> OpeningView;
    PlayerWalkerMissionData PWMD;

private:
    void ActiveWithDelay();
    Routine ZombieWaveStep();
    Routine ZombieWaveStep2();
    VANTAGE_OPS(ActiveNext, ActiveWithDelay, CreateZombieWave, CreateNewZombie, CreateNewNumberZombie);

    List<Ref<GameObject>> Targets;
    VANTAGE_FIELDS(MissionNo, NoOfEnemy, IsRiffle, HasParent, IsBowArrow, IsCrossBow, IsZombieMode,
                   PlayerSpawnPoint, CamTargetPos, OpeningView, PWMD, Targets);
};

}  // namespace vantage
