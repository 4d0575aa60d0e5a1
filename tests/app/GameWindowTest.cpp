/*
 * Plays the game in a real window and judges it by the pixels drawn as well as by the state of its
 * objects. The fixture starts the game, clicks at the places where the buttons lie on the screen,
 * and compares pictures. Tests reach the panels through MyGameManager::Instance, so StartGame has
 * to come before anything else that touches the game. Where a test needs the mission, it waits for
 * the kill counter to show its text, since set-up takes no fixed number of frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/GameContent.h"
#include "camera/ThirdPersonOrbitCamBasic.h"
#include "game/MyGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/Camera.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shooting/ObjectMoverAI.h"
#include "support/DesktopFixture.h"

using namespace vantage;
using namespace vantage::test;

namespace {
class GameWindow : public DesktopFixture {
protected:
    // The game as the program starts it, in a 640x360 window unless said otherwise, with the player's hand
    // on the mouse.
    void StartGame(const DesktopOptions& options = TestOptions()) {
        OpenWindow(options);
        // The content has to be in place before scene 0 can be loaded from it.
        UseGameContent(GetEngine(), VANTAGE_CONTENT_DIR);
        GetEngine().Scenes().LoadSceneNow(0);
        Runner().RunFrames(3);
    }

    // Steps until mission set-up's last step has shown the kill counter; the window runs on real frame times.
    void WaitForSetUp() {
        MyGameManager& manager = *MyGameManager::Instance;
        // At most 200 x 30 = 6000 frames are run, so a set-up that hangs ends the wait and leaves
        // the failure to the checks that follow.
        for (int chunk = 0; chunk < 200 && manager.KillCountTxt->GetText().find(" / ") == std::string::npos;
             ++chunk) {
            Runner().RunFrames(30);
        }
    }

    // The picture as it is; a copy goes to $VANTAGE_SCREENSHOT_DIR/<name>.png when that is set (the README's
    // pictures are made this way).
    ImagePixels Picture(const char* name) {
        if (const char* folder = std::getenv("VANTAGE_SCREENSHOT_DIR")) {
            // A failed save marks the test as failed but does not stop it; the picture is still
            // returned for the checks.
            EXPECT_TRUE(
                Runner().SaveScreenshot(std::filesystem::path(folder) / (std::string(name) + ".png")));
        }
        return Screenshot();
    }

    static bool Near(const Color& c, float r, float g, float b) {
        // The differences of the three channels are added up, so 0.12 is the allowance for the
        // whole colour: 0.05 off in each channel makes 0.15 and is refused.
        return std::abs(c.r - r) + std::abs(c.g - g) + std::abs(c.b - b) < 0.12f;
    }

    // Where a button of a panel is on the screen.
    static Rect ButtonRect(GameObject& panel, const char* name) {
        GameObject* button = panel.FindChild(name);
        if (button == nullptr) {
            // The test is marked as failed and runs on with an empty rectangle, which spares the
            // caller a null check.
            ADD_FAILURE() << panel.Name() << " has no " << name;
            return {};
        }
        return button->GetComponent<RectTransform>()->ScreenRect();
    }

    void Click(glm::vec2 at) {
        // Press and release fall on different frames, because a button must see the pointer go
        // down and then up. The frames run below play both out.
        Harness().ScriptedInput().Press(at).NextFrame().Release();
        Runner().RunFrames(3);
    }

    // Pixels of the region that differ between two pictures.
    static int Differing(const ImagePixels& a, const ImagePixels& b, const Rect& region) {
        int count = 0;
        // The upper bounds are left out, so a region from x 10 to 20 covers the columns 10 to 19.
        for (int y = static_cast<int>(region.min.y); y < static_cast<int>(region.Max().y); ++y) {
            for (int x = static_cast<int>(region.min.x); x < static_cast<int>(region.Max().x); ++x) {
                const Color p = PixelColor(a, x, y);
                const Color q = PixelColor(b, x, y);
                // Channels are compared exactly, so even the faintest change counts. The callers
                // therefore ask for a minimum number of changed pixels and not for any change at
                // all.
                count += (p.r != q.r || p.g != q.g || p.b != q.b) ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(GameWindow, PlayFromTheMenuSetsUpTheMissionAndDrawsIt) {
    StartGame();
    MyGameManager& manager = *MyGameManager::Instance;
    ASSERT_TRUE(manager.DailyRewardPanel->ActiveSelf())
        << "a first start opens the daily reward over the menu";
    // The calendar lies over the menu and has to be closed before the click on Play can reach its
    // button.
    Click(ButtonRect(*manager.DailyRewardPanel, "CloseBtn").Center());
    ASSERT_FALSE(manager.DailyRewardPanel->ActiveSelf()) << "its button closed it";
    Click(ButtonRect(*manager.MM_Panel, "PlayBtn").Center());

    // The window runs on real frame times: wait for set-up's last step, which shows the kill counter.
    for (int chunk = 0; chunk < 200 && manager.KillCountTxt->GetText().find(" / ") == std::string::npos;
         ++chunk) {
        Runner().RunFrames(30);
    }
    ASSERT_FALSE(manager.MM_Panel->ActiveSelf()) << "Play left the menu";
    // Position 1 means a single character before the slash, as in "0 / 8". If the wait above ran
    // out, find gives npos and this check fails.
    ASSERT_EQ(manager.KillCountTxt->GetText().find(" / "), 1u) << "set-up reached its last step";

    const ImagePixels shown = Screenshot();
    // The corner pixel stands for the background: a window filled with one colour would have no
    // pixel that differs from it, whatever the colour.
    const Color corner = PixelColor(shown, 0, 0);
    const int others = CountPixels(shown, 0, 0, kWidth, kHeight, [&](const Color& c) {
        return std::abs(c.r - corner.r) + std::abs(c.g - corner.g) + std::abs(c.b - corner.b) > 0.05f;
    });
    // A tenth of a 640x360 window is 23040 pixels.
    EXPECT_GT(others, kWidth * kHeight / 10) << "the scene is drawn, not one flat colour";

    const Rect counter = manager.KillCountTxt->GetComponent<RectTransform>()->ScreenRect();
    const std::string text = manager.KillCountTxt->GetText();
    // The text is taken away for a second picture with no frames run in between, so the difference
    // inside the counter's rectangle comes from the text. It is put back afterwards.
    manager.KillCountTxt->SetText("");
    const ImagePixels without = Screenshot();
    manager.KillCountTxt->SetText(text);
    EXPECT_GT(Differing(shown, without, counter), 20) << "the kill counter's text is drawn";
}

TEST_F(GameWindow, TheCalendarTheMenuAndTheShopAreDrawn) {
    DesktopOptions options = TestOptions();
    options.width = 1280;
    options.height = 720;
    StartGame(options);
    MyGameManager& manager = *MyGameManager::Instance;
    ASSERT_TRUE(manager.DailyRewardPanel->ActiveSelf());
    // This picture has to be taken before the click on Day1 below, as the check is for a day still
    // to be claimed.
    const ImagePixels calendar = Picture("calendar");
    const Rect today = ButtonRect(*manager.DailyRewardPanel, "Day1");
    // The sample is taken 8 pixels in from the rectangle's lower corner on both axes, clear of the
    // button's edge.
    EXPECT_TRUE(
        Near(PixelColor(calendar, static_cast<int>(today.min.x) + 8, static_cast<int>(today.min.y) + 8),
             0xc0 / 255.0f, 0x90 / 255.0f, 0x20 / 255.0f))
        << "day 1 shows as claimable";

    Click(ButtonRect(*manager.DailyRewardPanel, "Day1").Center());
    Click(ButtonRect(*manager.DailyRewardPanel, "CloseBtn").Center());
    const ImagePixels menu = Picture("menu");
    const Rect play = ButtonRect(*manager.MM_Panel, "PlayBtn");
    EXPECT_TRUE(Near(PixelColor(menu, static_cast<int>(play.min.x) + 8, static_cast<int>(play.min.y) + 8),
                     0x3c / 255.0f, 0x8c / 255.0f, 0x3c / 255.0f))
        << "the Play button";

    Click(ButtonRect(*manager.MM_Panel, "ShopBtn").Center());
    ASSERT_TRUE(manager.ShopPanel->ActiveSelf());
    // The search starts at the Guns child, so a Gun3 elsewhere in the shop panel would not be
    // clicked by mistake.
    Click(ButtonRect(*manager.ShopPanel->FindChild("Guns"), "Gun3").Center());
    Runner().RunFrames(90);
    const ImagePixels shop = Picture("shop");
    const Rect screen{{0, 0}, {static_cast<float>(options.width), static_cast<float>(options.height)}};
    // A quarter of 1280x720 is 230400 pixels, far more than a changed label or button could
    // account for.
    EXPECT_GT(Differing(shop, menu, screen), options.width * options.height / 4)
        << "the shop's stage, sky and panel replace the menu";
}

TEST_F(GameWindow, ACarShotToPiecesBurnsAndBlowsUpOnScreen) {
    // This test clicks no Play button: the mission is stored before the game starts, and the test
    // then waits for its set-up.
    StoredSettings::SetInt("CurrentMission", 0);
    StoredSettings::SetInt("PlayingMission", 1);
    StartGame();
    WaitForSetUp();
    GameObject* found = GetEngine().Scenes().ActiveScene().Find("IA_Cars/Car0");
    ASSERT_NE(found, nullptr) << "mission 0 has traffic";
    ObjectMoverAI& car = *found->GetComponent<ObjectMoverAI>();
    // The rectangle compared below is worked out once, so neither car nor view may move between
    // the two pictures.
    car.CanRun = false;
    // The view from a dozen units off, held still, with the briefing and the controls out of the way.
    MyGameManager& manager = *MyGameManager::Instance;
    manager.M_AssignObj->SetActive(false);
    manager.Gp_Panel->SetActive(false);
    GameObject& view = *manager.MainCamera;
    view.GetComponent<ThirdPersonOrbitCamBasic>()->SetEnabled(false);
    const glm::vec3 at = found->GetTransform().Position() + glm::vec3(0, 0.8f, 0);
    // Without a parent the view keeps its place even if the object it hung on moves.
    view.GetTransform().SetParent(nullptr);
    // The offset (8, 5, 8) has a length of about 12.4 units.
    view.GetTransform().SetPosition(at + glm::vec3(8, 5, 8));
    view.GetTransform().LookAt(at);
    Runner().RunFrames(3);
    const glm::vec3 onScreen = view.GetComponent<Camera>()->WorldToScreenPoint(at);
    // The rectangle is 200 by 160 pixels with the car's point at its centre: 100 to each side, 80
    // up and down.
    const Rect around{{onScreen.x - 100, onScreen.y - 80}, {200, 160}};
    const ImagePixels before = Screenshot();

    for (int shot = 0; shot < car.Health; ++shot) {
        car.ExplodeMe();
    }
    Runner().RunFrames(12);
    const ImagePixels after = Screenshot();
    // 2000 of the 32000 pixels in the rectangle have to change, a sixteenth.
    EXPECT_GT(Differing(before, after, around), 2000)
        << "the blast and the burnt body show where the car stood";
    // Orange is meant: strong red, middling green and little blue, which leaves out white and
    // yellow light.
    const auto fiery = [](const Color& c) { return c.r > 0.6f && c.g > 0.25f && c.g < 0.7f && c.b < 0.3f; };
    const auto x0 = static_cast<int>(around.min.x);
    const auto y0 = static_cast<int>(around.min.y);
    // The count from before the blast is the base, so orange things already in view cannot pass
    // for fire.
    EXPECT_GT(CountPixels(after, x0, y0, 200, 160, fiery),
              CountPixels(before, x0, y0, 200, 160, fiery) + 200);
}

}  // namespace
