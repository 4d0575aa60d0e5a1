/*
 * Checks how a camera maps world points to pixels, which camera is the main one and which one
 * draws, and how a punch tilts the picture. Cameras are made in the harness's scene; the screen
 * size comes from the engine's Screen service, so a resize changes the mapping without touching
 * the camera. The choice of camera follows from depth, enabled state and the order of enabling, so
 * the order of calls in those tests matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/services/Screen.h"
#include "platform/time/Time.h"
#include "support/SceneHarness.h"

using namespace vantage;

namespace {

class CameraFixture : public ::testing::Test {
protected:
    // The camera is enabled as soon as it is added, so the order of these calls counts where
    // depths are equal.
    Camera& MakeCamera(const std::string& name, const std::string& tag = "Untagged", float depth = 0.0f) {
        GameObject& object = harness.ActiveScene().CreateObject(name);
        object.SetTag(tag);
        Camera& camera = object.AddComponent<Camera>();
        camera.SetDepth(depth);
        return camera;
    }

    test::SceneHarness harness;
};

// A world point and the screen point expected for it: x and y in pixels from the lower left, z the
// depth along the view.
struct ScreenCase {
    const char* what;
    glm::vec3 world;
    glm::vec3 screen;
};

TEST_F(CameraFixture, WorldToScreenPointGivesPixelsAndDepth) {
    harness.GetEngine().Get<Screen>().Resize({1000, 500});
    Camera& camera = MakeCamera("Eye");
    camera.SetFieldOfView(90.0f);
    // Looking along +x from (1, 2, 3): the camera's right is world -z.
    camera.GetTransform().SetPosition({1, 2, 3});
    camera.GetTransform().SetRotation(Mathf::Euler(0, 90, 0));

    // At depth 10 and 90 degrees, the screen spans 10 units up and down and 20 to each side.
    const ScreenCase cases[] = {
        {"ahead", {11, 2, 3}, {500, 250, 10}},
        {"right", {11, 2, -7}, {750, 250, 10}},
        {"above, at the top edge", {11, 12, 3}, {500, 500, 10}},
        {"left and below, nearer", {6, 0.5f, 8}, {250, 175, 5}},
        {"behind, mirrored", {-9, 2, -7}, {250, 250, -10}},
    };
    // For "left and below", depth 5 spans 5 units up and down and 10 to each side: 5 to the left
    // gives 500 - 250 = 250, and 1.5 down gives 250 - 75 = 175. Behind the camera the division by
    // a negative depth flips the side, so a point on the right lands at 250 and keeps its depth of
    // -10.
    for (const ScreenCase& c : cases) {
        const glm::vec3 screen = camera.WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-2f) << c.what;
        EXPECT_NEAR(screen.y, c.screen.y, 1e-2f) << c.what;
        EXPECT_NEAR(screen.z, c.screen.z, 1e-4f) << c.what;
    }
}

TEST_F(CameraFixture, ScreenPointFollowsTheScreenSizeAndFieldOfView) {
    Camera& camera = MakeCamera("Eye");
    // A point straight ahead lands in the middle of the screen; 960 means the harness starts with
    // a screen 1920 wide.
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 0, 5}).x, 960.0f, 1e-3f);
    harness.GetEngine().Get<Screen>().Resize({800, 600});
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 0, 5}).x, 400.0f, 1e-3f);
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 0, 5}).y, 300.0f, 1e-3f);

    // Narrowing the view (a scope) spreads the same point further from the centre.
    camera.SetFieldOfView(60.0f);
    const float wide = camera.WorldToScreenPoint({1, 0, 10}).x - 400.0f;
    camera.SetFieldOfView(20.0f);
    const float narrow = camera.WorldToScreenPoint({1, 0, 10}).x - 400.0f;
    // The offset from the centre goes with 1 / tan(half the angle), so going from 60 to 20 degrees
    // spreads it about 3.27 times.
    EXPECT_NEAR(narrow / wide, std::tan(glm::radians(30.0f)) / std::tan(glm::radians(10.0f)), 1e-3f);
}

TEST_F(CameraFixture, PointOnTheCameraPlaneStaysFinite) {
    Camera& camera = MakeCamera("Eye");
    // Both divisors are zero at once here: the tangent of half the angle and the depth of the
    // point.
    camera.SetFieldOfView(0.0f);
    const glm::vec3 screen = camera.WorldToScreenPoint({1, 0, 0});
    EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
    EXPECT_EQ(screen.z, 0.0f);
}

TEST_F(CameraFixture, SecondCameraTakesOverWhenTheMainOneIsDisabled) {
    Camera& main = MakeCamera("Main Camera", "MainCamera", 0.0f);
    Camera& failCam = MakeCamera("Mf_Cam", "Untagged", -1.0f);
    // A camera on an inactive object counts as not enabled, though the component itself was not
    // switched off.
    failCam.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main().Get(), &main);
    EXPECT_EQ(Camera::Drawing().Get(), &main);

    failCam.GetGameObject().SetActive(true);
    EXPECT_EQ(Camera::Drawing().Get(), &main) << "the higher depth draws";

    main.SetEnabled(false);
    EXPECT_EQ(Camera::Drawing().Get(), &failCam);
    // The main camera is found by its tag, so the one that now draws does not become the main one.
    EXPECT_FALSE(Camera::Main()) << "no enabled camera is tagged MainCamera";

    main.SetEnabled(true);
    EXPECT_EQ(Camera::Drawing().Get(), &main);
    failCam.GetGameObject().SetActive(false);
    main.GetGameObject().SetActive(false);
    EXPECT_FALSE(Camera::Drawing());
}

TEST_F(CameraFixture, OnEqualDepthTheCameraEnabledLastDraws) {
    Camera& main = MakeCamera("Main Camera", "MainCamera");
    Camera& bullet = MakeCamera("BulletCam");
    EXPECT_EQ(Camera::Drawing().Get(), &bullet);
    // Switching it off and on again makes it the latest enabled, which is enough to win a tie in
    // depth.
    main.SetEnabled(false);
    main.SetEnabled(true);
    EXPECT_EQ(Camera::Drawing().Get(), &main);
    harness.GetEngine().Destroy(main.GetGameObject());
    // Destroy takes effect at the end of a frame, so one has to run before the other camera takes
    // over.
    harness.Step();
    EXPECT_EQ(Camera::Drawing().Get(), &bullet);
}

TEST_F(CameraFixture, APunchKicksOnlyThePictureUpAndSettlesInRealTime) {
    Camera& camera = MakeCamera("Main Camera", "MainCamera");
    const glm::vec3 before = camera.WorldToScreenPoint({0, 0, 10});
    // The kick in degrees, read off the punch matrix by turning the forward direction with it. The
    // w of 0 leaves out any translation, and the minus sign makes a picture that drops count as
    // looking up.
    const auto kick = [&camera] {
        const glm::vec3 ahead(camera.PunchMatrix() * glm::vec4(0, 0, 1, 0));
        return glm::degrees(std::atan2(-ahead.y, ahead.z));
    };
    EXPECT_FLOAT_EQ(kick(), 0.0f);
    camera.Punch(3.0f, 0.2f);
    EXPECT_NEAR(kick(), 3.0f, 1e-3f) << "what lies ahead drops down the picture: the view looks up";
    EXPECT_EQ(camera.WorldToScreenPoint({0, 0, 10}), before) << "aiming and the UI are not moved";
    EXPECT_EQ(camera.GetTransform().Forward(), glm::vec3(0, 0, 1));
    // Slow motion does not stretch it: half its time in real seconds leaves a quarter of the kick.
    Time::SetTimeScale(0.1f);
    harness.Step(6);
    // The kick fades with the square of the time left: 3 * 0.5 * 0.5 = 0.75. Scaled time would
    // have left it near 3 at this point.
    EXPECT_NEAR(kick(), 0.75f, 0.05f);
    harness.Step(7);
    // Thirteen steps in all outlast the 0.2 s, and the kick ends at exactly zero instead of fading
    // on.
    EXPECT_FLOAT_EQ(kick(), 0.0f);
    Time::SetTimeScale(1.0f);
    camera.Punch(3.0f, 0.0f);
    // This also fails on a NaN, as a division by the zero duration could give.
    EXPECT_FLOAT_EQ(kick(), 0.0f) << "a punch of no time is none";
}

}  // namespace
