/*
 * Builds a plain text report from the state of the scene at the moment of the call, changing
 * nothing in the game. DescribeWhatAPlayerSees walks the scene's roots for canvases and lists
 * their panels, then reads cash labels, the daily reward panel and the arena through
 * MyGameManager, and ends with the music. Objects that may be absent are tested before use, so a
 * scene lacking some of them gives a shorter report.
 */
#include "app/HeadlessReport.h"

#include <cstdio>
#include <vector>

#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "menu/SfxHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "player/FPS_Player.h"
#include "practice/TrainingTarget.h"
#include "zombies/PrisonerInZombie.h"
#include "zombies/Zombie.h"

namespace vantage {

namespace {
// Goes one level deep: the canvas's direct children are listed by path, not what lies inside them.
// A canvas that is itself hidden adds nothing.
void ListShownPanels(GameObject& object, std::string& out) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (int i = 0; i < object.GetTransform().ChildCount(); ++i) {
        GameObject& child = object.GetTransform().GetChild(i).GetGameObject();
        if (child.ActiveInHierarchy()) {
            out += "    " + child.Path() + "\n";
        }
    }
}
// The zombies still standing and what they threaten, or the practice targets up. Appended piece by piece,
// which keeps g++ 12's -Wrestrict false alarm on prefixed literals away.
void DescribeArena(Scene& scene, MyGameManager& manager, std::string& out) {
    if (!manager.LD) {
        return;
    }
    LevelData& arena = *manager.LD;
    if (arena.IsZombieMode) {
        int standing = 0;
        // Zombies are looked for among the scene's roots only; one placed under another object
        // would not be counted.
        for (GameObject* root : scene.Roots()) {
            const Ref<Zombie> zombie = root->GetComponent<Zombie>();
            standing += zombie && !zombie->IsDead() ? 1 : 0;
        }
        out += arena.IsRiffle ? "  zombie mode (rifle): " : "  zombie mode (prisoners): ";
        out += std::to_string(standing);
        out += " zombies standing, ";
        out += std::to_string(manager.ZombieKillCount);
        out += " killed\n";
        if (arena.IsRiffle && manager.RiffleGun) {
            if (const Ref<FPS_Player> rifle = manager.RiffleGun->GetComponent<FPS_Player>()) {
                out += "  player health: ";
                out += std::to_string(rifle->CurrentHealth);
                out += "\n";
            }
        } else if (!arena.IsRiffle) {
            int alive = 0;
            for (const Ref<GameObject>& prisoner : arena.PWMD.Enemies) {
                // An empty slot, or one without the component, counts as not alive but stays in
                // the total: three slots with one dead and one empty read "1 of 3".
                const Ref<PrisonerInZombie> held =
                    prisoner ? prisoner->GetComponent<PrisonerInZombie>() : nullptr;
                alive += held && !held->AlreadyDead ? 1 : 0;
            }
            out += "  prisoners alive: ";
            out += std::to_string(alive);
            out += " of ";
            out += std::to_string(arena.PWMD.Enemies.Count());
            out += "\n";
        }
        return;
    }
    std::vector<TrainingTarget*> targets;
    arena.GetGameObject().GetComponentsInChildren<TrainingTarget>(targets, true);
    // No targets at all means this is no practice range, and the report leaves the line out.
    // Targets that exist but are all down still get the line, ending in "none".
    if (targets.empty()) {
        return;
    }
    out += "  practice range, targets up:";
    bool any = false;
    for (TrainingTarget* target : targets) {
        if (target->GetGameObject().ActiveInHierarchy()) {
            out += " ";
            out += target->GetGameObject().Path();
            any = true;
        }
    }
    out += any ? "\n" : " none (the next one is on its way)\n";
}
}  // namespace

std::string DescribeWhatAPlayerSees(Scene& scene, float seconds) {
    // Even the largest float, with 39 digits before the point, fits beside the 68 characters of
    // fixed text.
    char heading[160];
    std::snprintf(heading, sizeof heading,
                  "Vantage, headless run (no window): what a player would see after %.1f s\n", seconds);
    std::string out = heading;
    out += "  panels shown:\n";
    for (GameObject* root : scene.Roots()) {
        if (root->GetComponent<Canvas>()) {
            ListShownPanels(*root, out);
        }
    }
    // Without a manager these parts are left out, while panels and music are still reported.
    if (MyGameManager::Instance) {
        MyGameManager& manager = *MyGameManager::Instance;
        out += "  cash labels:\n";
        for (const Ref<Text>& label : manager.CashTxt) {
            if (label) {
                out += "    " + label->GetGameObject().Path() + ": " + label->GetText() + "\n";
            }
        }
        // A missing panel and a hidden one both read "not opened".
        const bool opened = manager.DailyRewardPanel && manager.DailyRewardPanel->ActiveInHierarchy();
        out += std::string("  daily reward panel: ") + (opened ? "opened" : "not opened") + "\n";
        DescribeArena(scene, manager, out);
    }
    out += std::string("  music: ") +
           (SfxHandler::Instance && SfxHandler::Instance->IsMusicAlreadyPlaying() ? "playing" : "silent") +
           "\n";
    return out;
}

}  // namespace vantage
