#include <gtest/gtest.h>

#include <filesystem>

#include "game/GameTypes.h"
#include "game/MyGameManager.h"
#include "platform/PlatformTypes.h"
#include "platform/core/GameObject.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/SceneFile.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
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

    // Where a button of a panel is on the screen.
    static Rect ButtonRect(GameObject& panel, const char* name) {
        GameObject* button = panel.FindChild(name);
        if (button == nullptr) {
            ADD_FAILURE() << panel.Name() << " has no " << name;
            return {};
        }
        return button->GetComponent<RectTransform>()->ScreenRect();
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
    Click(ButtonRect(*manager.DailyRewardPanel, "CloseBtn").Center());
    ASSERT_FALSE(manager.DailyRewardPanel->ActiveSelf()) << "its button closed it";
    Click(ButtonRect(*manager.MM_Panel, "PlayBtn").Center());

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
