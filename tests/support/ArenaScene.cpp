/*
 * Starts a free-play arena through the manager's menu handlers and looks up what stands in it.
 * OpenChooser stores the arena's root path in arena_, and the arena, prisoner and target lookups
 * build their paths from it, so OpenChooser, Choose or Play has to run before them. Zombies and
 * counted objects are instead gathered afresh from the active scene's roots on each call.
 */
#include "support/ArenaScene.h"

#include <algorithm>

#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "player/FPS_Player.h"
#include "practice/TrainingTarget.h"
#include "zombies/PrisonerInZombie.h"
#include "zombies/Zombie.h"

namespace vantage::test {

namespace {
// Indexed by kPractice, kRifleZombies and kPrisonerZombies, so the order must match those
// constants and an arena number must be 0 to 2.
const char* const kArenas[] = {"Arenas/Practice", "Arenas/RifleZombies", "Arenas/PrisonerZombies"};
}  // namespace

void ArenaScene::Play(int arena) {
    Load();
    // Load only builds the scene; Start runs with this frame, which has to pass before the chooser
    // can be opened.
    Step();
    Choose(arena);
    StepSeconds(kStartUp);
}

void ArenaScene::OpenChooser(int arena) {
    arena_ = kArenas[arena];
    if (arena == kPractice) {
        Manager().OnClickPracticeMode(true);
    } else {
        Manager().OnClickZombieMode(true);
    }
}

void ArenaScene::Choose(int arena) {
    OpenChooser(arena);
    Manager().SetPracticeModeOn(arena);
}

LevelData& ArenaScene::Arena() {
    return *Find(arena_).GetComponent<LevelData>();
}

FPS_Player& ArenaScene::Rifle() {
    return *Find("PlayerRig/RiffleGun").GetComponent<FPS_Player>();
}

PrisonerInZombie& ArenaScene::Prisoner(int index) {
    // With kPrisonerZombies chosen, index 0 looks up "Arenas/PrisonerZombies/Prisoner0".
    return *Find(arena_ + "/Prisoner" + std::to_string(index)).GetComponent<PrisonerInZombie>();
}

TrainingTarget& ArenaScene::Target(int index) {
    return *Find(arena_ + "/Target" + std::to_string(index)).GetComponent<TrainingTarget>();
}

std::vector<Zombie*> ArenaScene::Zombies() {
    std::vector<Zombie*> zombies;
    for (GameObject* root : ActiveScene().Roots()) {
        // Only root objects are examined, so a zombie parented under another object is not listed.
        // The pointers do not own the zombies.
        if (Ref<Zombie> zombie = root->GetComponent<Zombie>()) {
            zombies.push_back(&*zombie);
        }
    }
    return zombies;
}

int ArenaScene::Standing() {
    const std::vector<Zombie*> zombies = Zombies();
    return static_cast<int>(
        std::count_if(zombies.begin(), zombies.end(), [](Zombie* z) { return !z->IsDead(); }));
}

int ArenaScene::CountRoots(const std::string& name) {
    return static_cast<int>(Roots(name).size());
}

std::vector<GameObject*> ArenaScene::Roots(const std::string& name) {
    std::vector<GameObject*> found;
    for (GameObject* root : ActiveScene().Roots()) {
        if (root->Name() == name) {
            found.push_back(root);
        }
    }
    return found;
}

int ArenaScene::Played(const std::string& clip) {
    const auto& started = Audio().Started();
    return static_cast<int>(
        std::count_if(started.begin(), started.end(), [&](const auto& v) { return v.clip == clip; }));
}

}  // namespace vantage::test
