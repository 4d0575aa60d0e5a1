// The game fixture with a mission set up and in play, and the fighters of it at hand.
#pragma once

#include <string>

#include "platform/core/Scene.h"
#include "support/GameScene.h"

namespace vantage {
class AiController;
class FPS_Player;
class PlayerController;
}  // namespace vantage

namespace vantage::test {

class MissionScene : public GameScene {
public:
    // The fixture's soldiers stand in missions 1 (with a civilian), 5 (rifle), 11 (bow) and 13 (crossbow).
    static constexpr int kSniper = 1;
    static constexpr int kRifle = 5;
    static constexpr int kBow = 11;
    static constexpr int kCrossBow = 13;
    // Mission 7 is a carrier mission: the player rides a truck, two soldiers ride a jeep. In mission 8 two
    // soldiers stand beside an explosive barrel.
    static constexpr int kCarrier = 7;
    static constexpr int kBarrel = 8;

    // Stores the mission and the shop's choices, loads the scene straight into the mission and steps
    // through its set-up.
    void Play(int mission, int gun = 0, int character = 0);

    PlayerController& Character();
    FPS_Player& Rifle();
    // A figure of the running mission by name ("Soldier0", "Civilian").
    AiController& Figure(const std::string& name);
    GameObject& FigureObject(const std::string& name);
    // Root objects of that name: template copies such as bullets and effects.
    int CountRoots(const std::string& name);
    // The player's health bar, full at 1.
    float HealthBarFill();
    GameObject* FirstRoot(const std::string& name);

private:
    int mission_ = 0;
    int character_ = 0;
};

}  // namespace vantage::test
