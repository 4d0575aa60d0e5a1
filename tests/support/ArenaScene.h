// The game fixture with a free-play arena started from the menu, and its zombies, prisoners and targets at
// hand.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "support/GameScene.h"

namespace vantage {
class FPS_Player;
class LevelData;
class PrisonerInZombie;
class TrainingTarget;
class Zombie;
}  // namespace vantage

namespace vantage::test {

class ArenaScene : public GameScene {
public:
    // The arenas in the order of the manager's list.
    static constexpr int kPractice = 0;
    static constexpr int kRifleZombies = 1;
    static constexpr int kPrisonerZombies = 2;
    // The start-up's waits: 0.25 s, 0.5 s and 1 s.
    static constexpr float kStartUp = 1.75f;

    // Loads the scene into the menu, starts arena `arena` as its chooser's button does and steps to the end
    // of the start-up, when the first wave begins or the first target is on its way.
    void Play(int arena);
    // Opens the arena's chooser from the menu (the scene loaded and past its first frame), as its menu button
    // does; Choose then also presses the arena's button in it.
    void OpenChooser(int arena);
    void Choose(int arena);

    LevelData& Arena();
    FPS_Player& Rifle();
    PrisonerInZombie& Prisoner(int index);
    TrainingTarget& Target(int index);
    // The zombies in the scene, standing or fallen, in the order they came.
    std::vector<Zombie*> Zombies();
    int Standing();
    int CountRoots(const std::string& name);
    std::vector<GameObject*> Roots(const std::string& name);
    // How often a clip has started since the scene was made.
    int Played(const std::string& clip);

private:
    std::string arena_;
};

}  // namespace vantage::test
