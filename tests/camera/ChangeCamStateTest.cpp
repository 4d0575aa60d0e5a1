/*
 * Teleports the player of a sniper mission into a trigger volume and measures how the orbit
 * camera's yaw range answers. TriggerScene builds the mission, the volume and its ChangeCamState,
 * and moves the player in and out; SweepSeconds then runs frames until CharacterRot settles. The
 * tests cover the sweep's speed and direction, the two seconds before the trigger can fire again,
 * and a crate that must not set it off. Durations are counted in frames of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include "camera/ChangeCamState.h"
#include "camera/ThirdPersonOrbitCamBasic.h"
#include "game/MyGameManager.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "support/MissionScene.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// A sniper mission with a camera trigger 30 units behind the player, which the test walks the rig into.
class TriggerScene {
public:
    // The box reaches 4 units from its centre, so a player at home, 30 units away, starts well
    // outside it. The yaw turns the volume itself, because the trigger's facing is what the camera
    // sweeps to.
    explicit TriggerScene(float yaw) {
        game.Play(MissionScene::kSniper);
        Transform& rig = game.Manager().Player->GetTransform();
        home = rig.Position();
        GameObject& volume = game.ActiveScene().CreateObject("CamTrigger");
        volume.GetTransform().SetPosition(home + glm::vec3(0.0f, 0.0f, -30.0f));
        volume.GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
        BoxCollider& box = volume.AddComponent<BoxCollider>();
        box.SetSize({8.0f, 8.0f, 8.0f});
        box.SetTrigger(true);
        trigger = &volume.AddComponent<ChangeCamState>();
        game.Step();
    }

    ThirdPersonOrbitCamBasic& Orbit() {
        return *game.Manager().MainCamera->GetComponent<ThirdPersonOrbitCamBasic>();
    }
    void Enter() {
        game.Manager().Player->GetTransform().SetPosition(home + glm::vec3(0.0f, 0.0f, -30.0f));
        game.Step(2);
    }
    void Leave() {
        game.Manager().Player->GetTransform().SetPosition(home);
        game.Step(2);
    }
    // Seconds until the camera's yaw range stops changing, at most `limit`.
    float SweepSeconds(float limit) {
        // Ten unchanged frames in a row count as settled, and they are taken off the result. A
        // sweep of 72 frames therefore ends the loop at frame 82 and gives 72 / 60 = 1.2 s, while
        // no sweep at all gives 0.
        float last = Orbit().CharacterRot;
        int still = 0;
        int frame = 0;
        for (; frame < static_cast<int>(limit * 60.0f) && still < 10; ++frame) {
            game.Step();
            still = Orbit().CharacterRot == last ? still + 1 : 0;
            last = Orbit().CharacterRot;
        }
        return static_cast<float>(frame - still) / 60.0f;
    }

    MissionScene game;
    glm::vec3 home;
    ChangeCamState* trigger = nullptr;
};

TEST(ChangeCamState, EnteringSweepsTheYawRangeToTheTriggersFacingAtFiftyDegreesASecond) {
    struct Case {
        const char* name;
        float yaw;
        float seconds;  // of sweeping
        float centre;   // where the range settles, within a degree short of the trigger's yaw
    };
    // The sniper mission's camera faces 31 degrees at the start.
    const Case cases[] = {
        {"60 degrees to the right", 91.0f, 60.0f / 50.0f, 91.0f},
        {"300 degrees the long way round", 331.0f, 300.0f / 50.0f, -29.0f},
        {"within a degree: no sweep", 31.5f, 0.0f, 31.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TriggerScene scene(c.yaw);
        // The table's durations are worked out from this start, so another start would make them
        // meaningless.
        ASSERT_FLOAT_EQ(scene.Orbit().CharacterRot, 31.0f);
        scene.Enter();
        EXPECT_TRUE(scene.trigger->Once);
        EXPECT_NEAR(scene.trigger->TargetVal, c.yaw, 1e-3f);
        // The tolerance of 0.1 s is six frames. It covers the two frames already run by Enter and
        // a sweep that stops up to a degree short, which is 0.02 s at this speed.
        EXPECT_NEAR(scene.SweepSeconds(10.0f), c.seconds, 0.1f) << "in plain degrees, not the shorter way";
        // The centre is kept with 360 taken off above 180, so a sweep up to 331 settles near -29,
        // although TargetVal stays at 331.
        EXPECT_NEAR(scene.Orbit().CharacterRot, c.centre, 1.0f);
        EXPECT_NEAR(scene.Orbit().maxHorizontalAngle - scene.Orbit().minHorizontalAngle, 40.0f, 1e-3f);
        EXPECT_EQ(scene.Orbit().PlayerAtStaticPoint, c.seconds > 0.0f)
            << "a sweep stops the camera following the player";
    }
}

TEST(ChangeCamState, ATriggerEnteredTwiceFiresAgainOnlyTwoSecondsAfterItFired) {
    TriggerScene scene(91.0f);
    scene.Enter();
    scene.SweepSeconds(3.0f);
    // Puts the range back to where it began, so that a second sweep would show as a change from
    // 31.
    scene.Orbit().UpdateMaxAngle(31.0f);
    scene.Leave();
    scene.Enter();  // about 1.5 s after it fired
    EXPECT_FLOAT_EQ(scene.Orbit().CharacterRot, 31.0f) << "a second entry within two seconds does nothing";
    scene.Leave();
    // Counted from the first firing, the sweep with its ten still frames, the moves and these 0.7
    // s come to a little over two seconds.
    scene.game.StepSeconds(0.7f);
    EXPECT_FALSE(scene.trigger->Once) << "ready again two seconds after it fired";
    scene.Enter();
    EXPECT_GT(scene.SweepSeconds(3.0f), 1.0f) << "later, a new sweep";
    EXPECT_NEAR(scene.Orbit().CharacterRot, 91.0f, 1.0f);
}

TEST(ChangeCamState, OnlyThePlayerSetsItOff) {
    TriggerScene scene(91.0f);
    GameObject& crate = scene.game.ActiveScene().CreateObject("Crate");
    crate.AddComponent<BoxCollider>();
    // The crate sits at the very centre of the volume, so its overlap is beyond doubt and what
    // differs from the other tests is who entered.
    crate.GetTransform().SetPosition(scene.home + glm::vec3(0.0f, 0.0f, -30.0f));
    scene.game.Step(3);
    EXPECT_FALSE(scene.trigger->Once);
    EXPECT_FLOAT_EQ(scene.Orbit().CharacterRot, 31.0f);
}

}  // namespace
