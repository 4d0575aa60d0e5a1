/*
 * Spawns the zombies of both forms of zombie mode at the level's Targets, as a timed wave or
 * singly as replacements. IsRiffle picks the form of the wave, and a wave runs as a routine that
 * waits between spawns. MyGameManager does the creating, so its Instance must exist before a call.
 */
#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/time/Random.h"

namespace vantage {

namespace {
constexpr float kWaveSpacing = 1.0f;

glm::vec3 PositionOf(const Ref<GameObject>& point) {
    return point->GetTransform().Position();
}
}  // namespace

void LevelData::CreateZombieWave() {
    if (IsRiffle) {
        StartRoutine(ZombieWaveStep());
    } else {
        StartRoutine(ZombieWaveStep2());
    }
}

// Five zombies around the rifleman; spawn points 2 and 4 are left to the replacements.
Routine LevelData::ZombieWaveStep() {
    MyGameManager& manager = *MyGameManager::Instance;
    manager.CreateRandomZombie(PositionOf(Targets[0]));
    co_await Seconds(kWaveSpacing);
    manager.CreateRandomZombie(PositionOf(Targets[1]));
    co_await Seconds(kWaveSpacing);
    manager.CreateRandomZombie(PositionOf(Targets[3]));
    co_await Seconds(kWaveSpacing);
    manager.CreateRandomZombie(PositionOf(Targets[5]));
    co_await Seconds(kWaveSpacing);
    // Four waits of one second put this fifth spawn about four seconds after the first.
    manager.CreateRandomZombie(PositionOf(Targets[6]));
}

// One zombie for each prisoner: template i goes for prisoner i.
Routine LevelData::ZombieWaveStep2() {
    MyGameManager& manager = *MyGameManager::Instance;
    // The second argument picks the template, not the place: targets 0, 3 and 6 get templates 0, 1
    // and 2.
    manager.CreateNumberZombie(PositionOf(Targets[0]), 0);
    co_await Seconds(kWaveSpacing);
    manager.CreateNumberZombie(PositionOf(Targets[3]), 1);
    co_await Seconds(kWaveSpacing);
    manager.CreateNumberZombie(PositionOf(Targets[6]), 2);
    co_await Seconds(kWaveSpacing);
}

void LevelData::CreateNewZombie() {
    // Range leaves out its upper bound, so the index runs from 0 to Count() - 1. Targets must not
    // be empty.
    MyGameManager::Instance->CreateRandomZombie(PositionOf(Targets[Random::Range(0, Targets.Count())]));
}

void LevelData::CreateNewNumberZombie(int No) {
    MyGameManager::Instance->CreateNumberZombie(PositionOf(Targets[Random::Range(0, Targets.Count())]), No);
}

}  // namespace vantage
