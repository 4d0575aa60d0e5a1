#include "app/HeadlessReport.h"

#include <cstdio>

#include "game/MyGameManager.h"
#include "menu/SfxHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace vantage {

namespace {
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
}  // namespace

std::string DescribeWhatAPlayerSees(Scene& scene, float seconds) {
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
    if (MyGameManager::Instance) {
        MyGameManager& manager = *MyGameManager::Instance;
        out += "  cash labels:\n";
        for (const Ref<Text>& label : manager.CashTxt) {
            if (label) {
                out += "    " + label->GetGameObject().Path() + ": " + label->GetText() + "\n";
            }
        }
        const bool opened = manager.DailyRewardPanel && manager.DailyRewardPanel->ActiveInHierarchy();
        out += std::string("  daily reward panel: ") + (opened ? "opened" : "not opened") + "\n";
    }
    out += std::string("  music: ") +
           (SfxHandler::Instance && SfxHandler::Instance->IsMusicAlreadyPlaying() ? "playing" : "silent") +
           "\n";
    return out;
}

}  // namespace vantage
