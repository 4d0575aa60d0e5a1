#include <gtest/gtest.h>

#include "app/LoadFailureScreen.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "support/DesktopFixture.h"

using namespace vantage;
using namespace vantage::test;

namespace {
class LoadFailureWindow : public DesktopFixture {};

// A black window told the player nothing; the message stays up frame after frame.
TEST_F(LoadFailureWindow, ShowsTheLoadersMessageOnTheScreen) {
    OpenWindow();
    const std::string message = "/opt/vantage/scenes/game.json: not valid JSON at line 5, column 1";
    GetEngine().Scenes().SetBuildList({LoadFailureScreen(message)});
    ASSERT_EQ(GetEngine().Scenes().LoadSceneNow(0), "");
    Runner().RunFrames(30);
    GameObject* label = ActiveScene().Find("Canvas/Message");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), message);
    const ImagePixels shown = Screenshot();
    const auto light = [](const Color& c) { return c.g > 0.5f && c.b > 0.5f; };
    // The message's band, below the title and far above the hint (rows counted from the bottom).
    EXPECT_GT(CountPixels(shown, 0, 220, kWidth, 75, light), 200);
    EXPECT_EQ(
        CountPixels(shown, 0, 0, kWidth, kHeight, [](const Color& c) { return c.r + c.g + c.b < 0.01f; }), 0)
        << "no black left: the whole window is the notice";
}

}  // namespace
