#include <gtest/gtest.h>

#include <filesystem>

#include "camera/ThirdPersonOrbitCamBasic.h"
#include "game/GameTypes.h"
#include "game/MyGameManager.h"
#include "platform/PlatformTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/SceneFile.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/Camera.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shooting/ObjectMoverAI.h"
#include "support/DesktopFixture.h"

using namespace vantage;
using namespace vantage::test;

namespace {
class GameWindow : public DesktopFixture {
protected:
    // The game as the program starts it, in a 640x360 window, with the player's hand on the mouse.
    void StartGame() {
        RegisterPlatformTypes();
        RegisterGameTypes();
        OpenWindow();
        const std::filesystem::path content = VANTAGE_CONTENT_DIR;
        GetEngine().Get<AssetRegistry>().SetContentFolder(content);
        GetEngine().Scenes().SetBuildList({SceneFile::Builder(content / "scenes" / "game.json")});
        GetEngine().Scenes().LoadSceneNow(0);
        Runner().RunFrames(3);
    }

    // Steps until mission set-up's last step has shown the kill counter; the window runs on real frame times.
    void WaitForSetUp() {
        MyGameManager& manager = *MyGameManager::Instance;
        for (int chunk = 0; chunk < 200 && manager.KillCountTxt->GetText().find(" / ") == std::string::npos;
             ++chunk) {
            Runner().RunFrames(30);
        }
    }

    // Where the first button under a panel is on the screen.
    static Rect FirstButton(GameObject& panel) {
        std::vector<Button*> buttons;
        panel.GetComponentsInChildren(buttons);
        if (buttons.empty()) {
            ADD_FAILURE() << panel.Name() << " has no button";
            return {};
        }
        return buttons.front()->GetComponent<RectTransform>()->ScreenRect();
    }

    void Click(glm::vec2 at) {
        Harness().ScriptedInput().Press(at).NextFrame().Release();
        Runner().RunFrames(3);
    }

    // Pixels of the region that differ between two pictures.
    static int Differing(const ImagePixels& a, const ImagePixels& b, const Rect& region) {
        int count = 0;
        for (int y = static_cast<int>(region.min.y); y < static_cast<int>(region.Max().y); ++y) {
            for (int x = static_cast<int>(region.min.x); x < static_cast<int>(region.Max().x); ++x) {
                const Color p = PixelColor(a, x, y);
                const Color q = PixelColor(b, x, y);
                count += (p.r != q.r || p.g != q.g || p.b != q.b) ? 1 : 0;
            }
        }
        return count;
    }
};
}  // namespace

TEST_F(GameWindow, PlayFromTheMenuSetsUpTheMissionAndDrawsIt) {
    StartGame();
    MyGameManager& manager = *MyGameManager::Instance;
    ASSERT_TRUE(manager.DailyRewardPanel->ActiveSelf())
        << "a first start opens the daily reward over the menu";
    Click(FirstButton(*manager.DailyRewardPanel).Center());
    ASSERT_FALSE(manager.DailyRewardPanel->ActiveSelf()) << "its button closed it";
    Click(FirstButton(*manager.MM_Panel).Center());

    // The window runs on real frame times: wait for set-up's last step, which shows the kill counter.
    for (int chunk = 0; chunk < 200 && manager.KillCountTxt->GetText().find(" / ") == std::string::npos;
         ++chunk) {
        Runner().RunFrames(30);
    }
    ASSERT_FALSE(manager.MM_Panel->ActiveSelf()) << "Play left the menu";
    ASSERT_EQ(manager.KillCountTxt->GetText().find(" / "), 1u) << "set-up reached its last step";

    const ImagePixels shown = Screenshot();
    const Color corner = PixelColor(shown, 0, 0);
    const int others = CountPixels(shown, 0, 0, kWidth, kHeight, [&](const Color& c) {
        return std::abs(c.r - corner.r) + std::abs(c.g - corner.g) + std::abs(c.b - corner.b) > 0.05f;
    });
    EXPECT_GT(others, kWidth * kHeight / 10) << "the scene is drawn, not one flat colour";

    const Rect counter = manager.KillCountTxt->GetComponent<RectTransform>()->ScreenRect();
    const std::string text = manager.KillCountTxt->GetText();
    manager.KillCountTxt->SetText("");
    const ImagePixels without = Screenshot();
    manager.KillCountTxt->SetText(text);
    EXPECT_GT(Differing(shown, without, counter), 20) << "the kill counter's text is drawn";
}

TEST_F(GameWindow, ACarShotToPiecesBurnsAndBlowsUpOnScreen) {
    StoredSettings::SetInt("CurrentMission", 0);
    StoredSettings::SetInt("PlayingMission", 1);
    StartGame();
    WaitForSetUp();
    GameObject* found = GetEngine().Scenes().ActiveScene().Find("IA_Cars/Car0");
    ASSERT_NE(found, nullptr) << "mission 0 has traffic";
    ObjectMoverAI& car = *found->GetComponent<ObjectMoverAI>();
    car.CanRun = false;
    // The view from a dozen units off, held still, with the briefing and the controls out of the way.
    MyGameManager& manager = *MyGameManager::Instance;
    manager.M_AssignObj->SetActive(false);
    manager.Gp_Panel->SetActive(false);
    GameObject& view = *manager.MainCamera;
    view.GetComponent<ThirdPersonOrbitCamBasic>()->SetEnabled(false);
    const glm::vec3 at = found->GetTransform().Position() + glm::vec3(0, 0.8f, 0);
    view.GetTransform().SetParent(nullptr);
    view.GetTransform().SetPosition(at + glm::vec3(8, 5, 8));
    view.GetTransform().LookAt(at);
    Runner().RunFrames(3);
    const glm::vec3 onScreen = view.GetComponent<Camera>()->WorldToScreenPoint(at);
    const Rect around{{onScreen.x - 100, onScreen.y - 80}, {200, 160}};
    const ImagePixels before = Screenshot();

    for (int shot = 0; shot < car.Health; ++shot) {
        car.ExplodeMe();
    }
    Runner().RunFrames(12);
    const ImagePixels after = Screenshot();
    EXPECT_GT(Differing(before, after, around), 2000)
        << "the blast and the burnt body show where the car stood";
    const auto fiery = [](const Color& c) { return c.r > 0.6f && c.g > 0.25f && c.g < 0.7f && c.b < 0.3f; };
    const auto x0 = static_cast<int>(around.min.x);
    const auto y0 = static_cast<int>(around.min.y);
    EXPECT_GT(CountPixels(after, x0, y0, 200, 160, fiery),
              CountPixels(before, x0, y0, 200, 160, fiery) + 200);
}
