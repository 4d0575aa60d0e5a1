/*
 * Checks how the shop's camera answers drags and the zoom button. ShopStage opens the shop in the
 * game's own scene; scripted input then presses, drags and releases, and the tests read the
 * camera's orbit around the look pivot, its field of view and whether the preview is still on
 * screen.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/MyGameManager.h"
#include "platform/core/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/services/Screen.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/RectTransform.h"
#include "support/GameScene.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// The shop of the game's scene, opened as the menu's button opens it.
struct ShopStage {
    ShopStage() {
        StoredSettings::SetInt("DailyReward", 1);
        game.Load();
        game.Step();
        game.Manager().OnClickShop(true);
        // Gives the camera a second to come to rest, since the tests compare against its resting
        // orbit.
        game.StepSeconds(1.0f);
    }
    Camera& View() { return *game.Find("ShopData/ShopCamera").GetComponent<Camera>(); }
    // The camera's place around the look's pivot: (yaw, pitch) in degrees, as the free look orbits it.
    glm::vec2 Orbit() {
        const glm::vec3 off =
            View().GetTransform().Position() - game.Find("ShopData/LookPivot").GetTransform().Position();
        // Yaw 0 is the camera straight behind the pivot on -z: an offset of (0, 0, -10) gives
        // atan2(0, 10) = 0. Pitch is the height's share of the distance, so 0.087 of it is about 5
        // degrees.
        return {glm::degrees(std::atan2(-off.x, -off.z)), glm::degrees(std::asin(off.y / glm::length(off)))};
    }
    bool PreviewInView() {
        const glm::vec3 seen =
            View().WorldToScreenPoint(game.Find("ShopData/Preview0").GetTransform().Position());
        // The depth has to be positive as well, because a point behind the camera can still
        // project to coordinates inside the screen.
        return seen.z > 0.0f && seen.x > 0.0f && seen.x < static_cast<float>(Screen::Width()) &&
               seen.y > 0.0f && seen.y < static_cast<float>(Screen::Height());
    }
    void Drag(glm::vec2 pixels, int frames) {
        game.ScriptedInput().Press({900.0f, 600.0f});
        // The press gets a frame of its own before the first movement. The pixels are then applied
        // once per frame, and half a second after the release lets the camera settle.
        game.Step();
        for (int i = 0; i < frames; ++i) {
            game.ScriptedInput().Drag(pixels);
            game.Step();
        }
        game.ScriptedInput().Release();
        game.StepSeconds(0.5f);
    }

    GameScene game;
};

TEST(ShopLook, DragsTurnTheStageCameraAroundThePreviewWithinTheFreeLooksLimits) {
    ShopStage shop;
    EXPECT_NEAR(shop.Orbit().x, 0.0f, 0.1f) << "at rest the camera faces the stage";
    EXPECT_NEAR(shop.Orbit().y, 5.0f, 0.1f);
    EXPECT_TRUE(shop.PreviewInView());
    // 60 frames of 10 pixels make 600 on each axis, enough to run into the limits: yaw stops at 20
    // either way, pitch stays between 5 and 20. The resting pitch of 5 is thus the lower limit.
    shop.Drag({10.0f, 10.0f}, 60);
    EXPECT_NEAR(shop.Orbit().x, 20.0f, 0.1f) << "a drag to the right swings it round to the limit";
    EXPECT_NEAR(shop.Orbit().y, 20.0f, 0.1f) << "and up over the preview";
    EXPECT_TRUE(shop.PreviewInView());
    shop.Drag({-10.0f, -10.0f}, 60);
    EXPECT_NEAR(shop.Orbit().x, -20.0f, 0.1f);
    EXPECT_NEAR(shop.Orbit().y, 5.0f, 0.1f);
    EXPECT_TRUE(shop.PreviewInView());
}

TEST(ShopLook, HoldingTheZoomButtonLooksCloserUntilItIsLetGo) {
    ShopStage shop;
    const glm::vec2 orbit = shop.Orbit();
    const glm::vec2 button =
        shop.game.Find("Canvas/ShopPanel/ZoomBtn").GetComponent<RectTransform>()->ScreenRect().Center();
    shop.game.ScriptedInput().Press(button);
    shop.game.StepSeconds(2.0f);
    EXPECT_NEAR(shop.View().FieldOfView(), 18.0f, 0.1f) << "held, the view narrows";
    shop.game.ScriptedInput().Release();
    shop.game.StepSeconds(0.6f);
    EXPECT_NEAR(shop.View().FieldOfView(), 18.0f, 0.1f) << "it waits 0.75 s after the finger lifts";
    // 1.1 s after the release, 0.35 s past the wait, the view should have widened to between 27
    // and 29 degrees.
    shop.game.StepSeconds(0.5f);
    EXPECT_GE(shop.View().FieldOfView(), 27.0f) << "then widens again";
    EXPECT_LE(shop.View().FieldOfView(), 29.0f);
    EXPECT_NEAR(glm::distance(shop.Orbit(), orbit), 0.0f, 0.1f) << "where the orbit left it";
    EXPECT_TRUE(shop.PreviewInView());
}

}  // namespace
