/*
 * Steps a scene frame by frame and checks the x position that Tween::MoveLocalX gives a rect.
 * Starting a tween registers it with the engine's TweenRunner, which the fixture asks whether the
 * icon is still moving. The tests cover the curve and its rounding, one tween replacing another,
 * scaled time, and tweens that end at once or lose their rect.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "UiProbe.h"
#include "platform/time/Time.h"
#include "platform/ui/Tween.h"
#include "platform/ui/TweenRunner.h"
#include "support/SceneHarness.h"

using namespace vantage;

namespace {
// The mission-complete panel's progression icon, moved along its block to the next mission's place.
class TweenTest : public ::testing::Test {
protected:
    TweenTest() {
        Transform& canvas = uitest::AddCanvas(harness.ActiveScene(), "Canvas").GetTransform();
        icon = &uitest::AddRect(harness.ActiveScene(), "ProgressionIcon", &canvas, {0.5f, 0.5f}, {0.5f, 0.5f},
                                {0, 0}, {64, 64});
    }
    bool Tweening() { return harness.GetEngine().Get<TweenRunner>().IsTweening(*icon); }

    test::SceneHarness harness;
    RectTransform* icon = nullptr;
};

TEST_F(TweenTest, OvershootsThenLandsExactlyInWholeUnits) {
    Tween::MoveLocalX(*icon, 100.0f, 1.0f);
    EXPECT_EQ(icon->LocalX(), 0.0f) << "starts from where it is";
    // round(100 * f(frame / 60)) with f the out-back curve.
    const std::pair<int, float> samples[] = {{6, 41}, {15, 82}, {30, 109}, {35, 110}, {59, 100}, {60, 100}};
    float highest = 0.0f;
    // Carries over from sample to sample, so each row steps only the frames that are left to its
    // own.
    int frame = 0;
    for (const auto& [at, value] : samples) {
        for (; frame < at; ++frame) {
            harness.Step();
            EXPECT_EQ(icon->LocalX(), std::round(icon->LocalX())) << "frame " << frame + 1;
            highest = std::max(highest, icon->LocalX());
        }
        EXPECT_EQ(icon->LocalX(), value) << "frame " << at;
        EXPECT_EQ(Tweening(), at < 60) << "frame " << at;
    }
    // The curve peaks at about 1.1 shortly before frame 35, so the overshoot is 10 units on a move
    // of 100.
    EXPECT_EQ(highest, 110.0f);
    icon->SetLocalX(5.0f);
    harness.Step(10);
    EXPECT_EQ(icon->LocalX(), 5.0f) << "a finished tween lets go";
}

TEST_F(TweenTest, NewTweenTakesOverFromWhereTheOldOneGot) {
    Tween::MoveLocalX(*icon, 100.0f, 1.0f);
    harness.Step(30);
    ASSERT_EQ(icon->LocalX(), 109.0f);
    Tween::MoveLocalX(*icon, -50.0f, 0.5f);
    harness.Step();
    // The new tween covers -50 - 109 = -159, and f(1/30) is about 0.15, so the first frame takes
    // off about 24.
    EXPECT_EQ(icon->LocalX(), 85.0f) << "round(109 - 159 * f(1/30))";
    // These 29 frames complete the 0.5 s and also reach frame 60, where the first tween would have
    // put the icon at 100.
    harness.Step(29);
    EXPECT_EQ(icon->LocalX(), -50.0f);
    EXPECT_FALSE(Tweening());
    harness.Step(40);
    EXPECT_EQ(icon->LocalX(), -50.0f) << "the first tween never comes back";
}

TEST_F(TweenTest, RunsOnScaledGameTime) {
    Tween::MoveLocalX(*icon, 37.6f, 1.0f);
    Time::SetTimeScale(0.0f);
    harness.Step(30);
    EXPECT_EQ(icon->LocalX(), 0.0f) << "paused";
    Time::SetTimeScale(0.5f);
    icon->GetGameObject().SetActive(false);
    // At half speed the 1 s tween needs 120 frames; the 30 paused ones added nothing, so it is one
    // frame short here.
    harness.Step(119);
    EXPECT_TRUE(Tweening()) << "slow motion stretches it; hiding the icon does not stop it";
    harness.Step();
    EXPECT_EQ(icon->LocalX(), 38.0f) << "the end, snapped";
    EXPECT_FALSE(Tweening());
}

TEST_F(TweenTest, ZeroDurationJumpsAndADestroyedRectEndsItsTween) {
    // No frame is stepped: with a duration of 0 the call itself sets the rounded end value and
    // leaves no tween behind.
    Tween::MoveLocalX(*icon, 12.4f, 0.0f);
    EXPECT_EQ(icon->LocalX(), 12.0f);
    EXPECT_FALSE(Tweening());

    Tween::MoveLocalX(*icon, 300.0f, 1.0f);
    harness.GetEngine().Destroy(icon->GetGameObject());
    harness.Step(5);
    // The rect is destroyed in mid-tween, and the frames after it must not log anything about the
    // lost target.
    EXPECT_TRUE(harness.LogLines().empty());
}

}  // namespace
