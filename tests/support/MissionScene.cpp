/*
 * Puts a mission into play by way of the stored settings and finds its fighters. Play keeps the
 * mission and character numbers, and the figure and character lookups build their paths from them,
 * so it has to run first.
 */
#include "support/MissionScene.h"

#include "enemies/AiController.h"
#include "platform/core/Scene.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Image.h"
#include "player/FPS_Player.h"
#include "player/PlayerController.h"

namespace vantage::test {

void MissionScene::Play(int mission, int gun, int character) {
    mission_ = mission;
    character_ = character;
    // The settings have to be stored before Load, or the scene would start without this mission
    // and these choices.
    StoredSettings::SetInt("CurrentMission", mission);
    StoredSettings::SetInt("CurrentGun", gun);
    StoredSettings::SetInt("CurrentCharacter", character);
    StoredSettings::SetInt("PlayingMission", 1);
    Load();
    StepSeconds(2.0f);
}

PlayerController& MissionScene::Character() {
    return *Find("PlayerRig/Char" + std::to_string(character_)).GetComponent<PlayerController>();
}

FPS_Player& MissionScene::Rifle() {
    return *Find("PlayerRig/RiffleGun").GetComponent<FPS_Player>();
}

AiController& MissionScene::Figure(const std::string& name) {
    return *FigureObject(name).GetComponent<AiController>();
}

GameObject& MissionScene::FigureObject(const std::string& name) {
    // In mission 5, "Soldier0" becomes "Missions/M5/Soldier0".
    return Find("Missions/M" + std::to_string(mission_) + "/" + name);
}

int MissionScene::CountRoots(const std::string& name) {
    int count = 0;
    for (const GameObject* root : ActiveScene().Roots()) {
        // Only roots are compared, so a copy parented under another object is not counted.
        count += root->Name() == name ? 1 : 0;
    }
    return count;
}

float MissionScene::HealthBarFill() {
    return Find("Canvas/Gp_Panel/HealthBar/Fill").GetComponent<Image>()->FillAmount();
}

GameObject* MissionScene::FirstRoot(const std::string& name) {
    for (GameObject* root : ActiveScene().Roots()) {
        if (root->Name() == name) {
            return root;
        }
    }
    // Having no match gives null here, where Find would throw, so a test can check that an object
    // is absent.
    return nullptr;
}

}  // namespace vantage::test
