/*
 * Creates the zombies, counts the deaths in zombie mode and hands out the pick-ups that kills
 * earn. Requests for waves and replacements pass to LD, which chooses the spawn points and calls
 * back the Create methods here. Zombie kills and prisoner deaths are counted apart: the first
 * count earns pick-ups, the second ends the mode unless RevivePrisoner clears it in time.
 */
#include <glm/gtc/quaternion.hpp>

#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/data/Template.h"
#include "platform/time/Random.h"
#include "player/FPS_Player.h"
#include "shooting/FlyMe.h"
#include "zombies/PrisonerInZombie.h"

namespace vantage {

namespace {
constexpr glm::quat kUpright{1.0f, 0.0f, 0.0f, 0.0f};
// The rifle form hands out a barrel at every tenth kill and otherwise a power-up at every eighteenth; the
// prisoner form only power-ups, at every fifth.
constexpr int kRifleBarrelEvery = 10;
constexpr int kRiflePowerUpEvery = 18;
constexpr int kPrisonerPowerUpEvery = 5;
// Pick-up points: 0 to 2 take barrels, 3 to 5 power-ups.
constexpr int kFirstBarrelPoint = 0;
constexpr int kFirstPowerUpPoint = 3;
constexpr int kPointsPerPickUp = 3;
constexpr int kPowerUpHealth = 30;
// The third prisoner lost ends the mode.
constexpr int kPrisonersToLose = 3;

glm::vec3 PickUpPoint(const LevelData& arena, int first) {
    // Range leaves out its upper bound: with first at 3 the index is 3, 4 or 5, so NxtStepPos
    // needs at least six entries.
    return arena.PWMD.NxtStepPos[first + Random::Range(0, kPointsPerPickUp)]->Position();
}
}  // namespace

void MyGameManager::CreateRandomZombie(glm::vec3 TempPos) {
    Instantiate(ZombiePrefabs[Random::Range(0, ZombiePrefabs.Count())], TempPos, kUpright);
}

void MyGameManager::CreateNumberZombie(glm::vec3 TempPos, int No) {
    Instantiate(ZombiePrefabs[No], TempPos, kUpright);
}

void MyGameManager::ActiveNextZombie() {
    LD->CreateNewZombie();
}

void MyGameManager::ActiveNumberZombie(int No) {
    LD->CreateNewNumberZombie(No);
}

void MyGameManager::CreateNextZombieWave() {
    LD->CreateZombieWave();
}

void MyGameManager::ZombieKillStatus() {
    const int kills = ++ZombieKillCount;
    if (LD->IsRiffle) {
        // Barrels are tested first, so a kill that fits both rules gives only a barrel: kill 36
        // brings a power-up, but kill 90 (9 x 10 and 5 x 18) a barrel.
        if (kills % kRifleBarrelEvery == 0) {
            Instantiate(ExplosivePrafab, PickUpPoint(*LD, kFirstBarrelPoint),
                        Mathf::Euler(0.0f, -90.0f, 0.0f));
        } else if (kills % kRiflePowerUpEvery == 0) {
            Instantiate(PowerupPrefab, PickUpPoint(*LD, kFirstPowerUpPoint), kUpright);
        }
    } else if (kills % kPrisonerPowerUpEvery == 0) {
        Instantiate(PowerupPrefab, PickUpPoint(*LD, kFirstPowerUpPoint), kUpright);
    }
}

void MyGameManager::ZombiePrisonerKillCounter() {
    // The test for equality calls YouDied as the count reaches three and not again if it goes
    // higher.
    if (++ZombiePrisonerKillCount == kPrisonersToLose) {
        YouDied();
    }
}

void MyGameManager::RevivePrisoner() {
    // The count must go back together with the prisoners: left at 2, it would end the mode at the
    // next death with two prisoners still alive.
    ZombiePrisonerKillCount = 0;
    for (const Ref<GameObject>& prisoner : LD->PWMD.Enemies) {
        // Living prisoners are reset too, which wipes out a single bite.
        prisoner->GetComponent<PrisonerInZombie>()->ReviewMe();
    }
}

void MyGameManager::PlayerGotPower() {
    RiffleGun->GetComponent<FPS_Player>()->IncreaseCurrentHealth(kPowerUpHealth);
}

void MyGameManager::CreateSkeleton(Transform& Trans) {
    GameObject& skeleton = Instantiate(SkeletonPrefab, Trans.Position(), Trans.Rotation());
    skeleton.GetComponent<FlyMe>()->FlyNow(Dirc);
}

}  // namespace vantage
