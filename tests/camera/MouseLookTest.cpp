/*
 * Exercises MouseLook on a camera placed around a target: angle clamping, orbiting by pointer,
 * orbiting by touch, and the zoom that looks around instead of orbiting. LookScene wires the
 * camera and target into the component and feeds it scripted drags; the tests then read the
 * accumulated angles, the camera's place and its field of view. The component sits on an object of
 * its own, so turning that object and moving the camera can be told apart.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "camera/MouseLook.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "support/SceneHarness.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// A camera 10 units behind a target, with the look-around on an object of its own.
struct LookScene {
    LookScene() {
        Scene& scene = h.ActiveScene();
        GameObject& target = scene.CreateObject("Target");
        target.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
        GameObject& view = scene.CreateObject("View");
        view.GetTransform().SetPosition({0.0f, 1.0f, -10.0f});
        camera = &view.AddComponent<Camera>();
        camera->SetFieldOfView(60.0f);
        look = &scene.CreateObject("Look").AddComponent<MouseLook>();
        look->MainCamera = *camera;
        look->Target = target;
        look->minimumFOV = 20.0f;
        look->slerpValue = 1.0f;
    }
    // Presses, then drags by `pixels` every frame for `frames` frames.
    void Drag(glm::vec2 pixels, int frames) {
        // The press gets a frame of its own before the first movement, so the drags start with the
        // pointer already held.
        h.ScriptedInput().Press({960.0f, 540.0f});
        h.Step();
        for (int i = 0; i < frames; ++i) {
            h.ScriptedInput().Drag(pixels);
            h.Step();
        }
        h.ScriptedInput().Release();
        h.Step();
    }
    Transform& View() { return camera->GetTransform(); }

    SceneHarness h;
    Camera* camera = nullptr;
    MouseLook* look = nullptr;
};

TEST(MouseLook, ClampAngle) {
    struct Case {
        float angle, min, max, result;
    };
    // Exactly one full turn counts as 0, and the limits apply afterwards, so 360 within 10 to 60
    // gives 10. Angles further out are not wrapped: -400 would become -40, inside its limits, but
    // the expected result is the limit -60.
    const Case cases[] = {{360, -360, 360, 0},  {-360, -360, 360, 0}, {359, -360, 360, 359},
                          {-400, -60, 60, -60}, {70, -60, 60, 60},    {360, 10, 60, 10}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MouseLook::ClampAngle(c.angle, c.min, c.max), c.result) << c.angle;
    }
}

TEST(MouseLook, PointerDragsOrbitTheCameraInsideTheSmallLimits) {
    LookScene scene;
    scene.h.Step();
    EXPECT_FLOAT_EQ(scene.look->distanceBetweenCameraAndTarget, 10.0f);
    // 10 pixels a frame is 1 on "Mouse X": 0.8 degrees a frame, far past the limits.
    scene.Drag({10.0f, 10.0f}, 60);
    EXPECT_FLOAT_EQ(scene.look->rotX, 20.0f);
    EXPECT_FLOAT_EQ(scene.look->rotY, 20.0f);
    // The same 60 * 0.8 = 48 degrees back from 20 would reach -28, so both angles run into their
    // lower limits, which differ: -20 for the yaw and 5 for the pitch.
    scene.Drag({-10.0f, -10.0f}, 60);
    EXPECT_FLOAT_EQ(scene.look->rotX, -20.0f);
    EXPECT_FLOAT_EQ(scene.look->rotY, 5.0f) << "the pitch stays within 5 to 20";
    const glm::vec3 target(0.0f, 1.0f, 0.0f);
    EXPECT_NEAR(glm::distance(scene.View().Position(), target), 10.0f, 1e-3f) << "at the orbit radius";
    // A dot product of 1 between the two unit vectors means the camera looks straight at the
    // target.
    EXPECT_NEAR(glm::dot(scene.View().Forward(), glm::normalize(target - scene.View().Position())), 1.0f,
                1e-5f);
    const glm::vec3 angles = Mathf::EulerAngles(Mathf::LookRotation(target - scene.View().Position()));
    EXPECT_NEAR(angles.x, 5.0f, 0.01f);
    // Euler angles come out as a positive yaw near 340 here, so a full turn is taken off to
    // compare with -20.
    EXPECT_NEAR(angles.y - 360.0f, -20.0f, 0.01f);
}

TEST(MouseLook, SwipesOfTheFirstMovingTouchDriveTheTouchOrbit) {
    LookScene scene;
    scene.look->rotateMethod = RotateMethod::Touch;
    scene.h.Step();
    scene.h.ScriptedInput().Press({500.0f, 500.0f}).Press({1500.0f, 500.0f}, 1);
    scene.h.Step();
    EXPECT_EQ(scene.look->swipeDirection, glm::vec2(5.0f, 0.0f)) << "the press alone adds nothing";
    // The first finger is held still while the second moves. If the second counted, its 120 pixels
    // would add 120 / 60 * 17.5 = 35 degrees and push the yaw to its limit.
    scene.h.ScriptedInput().Drag({0.0f, 0.0f}, 0).Drag({120.0f, 120.0f}, 1);
    scene.h.Step();
    EXPECT_EQ(scene.look->swipeDirection, glm::vec2(5.0f, 0.0f)) << "only the first touch counts";
    scene.h.ScriptedInput().Drag({6.0f, 3.0f}, 0);
    scene.h.Step();
    // The yaw starts from its lower limit of 5, and 6 pixels add 6 / 60 * 17.5 = 1.75, giving
    // 6.75.
    EXPECT_NEAR(scene.look->swipeDirection.x, 5.0f + 6.0f / 60.0f * 17.5f, 1e-4f);
    EXPECT_NEAR(scene.look->swipeDirection.y, 3.0f / 60.0f * 17.5f, 1e-4f);
    // Each frame adds about 11.7 degrees, so both limits are reached within two frames and the
    // rest show that they hold.
    for (int i = 0; i < 120; ++i) {
        scene.h.ScriptedInput().Drag({40.0f, -40.0f}, 0);
        scene.h.Step();
    }
    EXPECT_FLOAT_EQ(scene.look->swipeDirection.x, 20.0f) << "the yaw stays within 5 to 20";
    EXPECT_FLOAT_EQ(scene.look->swipeDirection.y, -20.0f) << "the pitch within -20 to 20";
    EXPECT_NE(scene.look->rotX, 0.0f) << "pointer drags accumulate in the touch method too";
}

TEST(MouseLook, AZoomLooksAroundNarrowsTheViewAndWidensBackToOrbiting) {
    LookScene scene;
    scene.h.Step();
    const glm::vec3 orbitPlace = scene.View().Position();
    scene.look->ZoomingIn();
    scene.Drag({10.0f, 0.0f}, 30);
    // 30 frames of 0.8 degrees make 24, which is past the orbit limit of 20.
    EXPECT_FLOAT_EQ(scene.look->rotX, 24.0f) << "no orbit limits while looking around";
    EXPECT_NEAR(Mathf::EulerAngles(scene.look->GetTransform().LocalRotation()).y, 24.0f, 1e-3f)
        << "the look turns its own object";
    EXPECT_EQ(scene.View().Position(), orbitPlace) << "the camera stays where the last orbit frame put it";
    scene.h.StepSeconds(2.0f);
    EXPECT_NEAR(scene.camera->FieldOfView(), 20.0f, 0.1f) << "narrowed toward the narrowest view";

    scene.look->ResetZooming();
    scene.h.StepSeconds(0.5f);
    // The first call alone would widen 0.75 s after it, thus 0.25 s from here. ZoomOut still being
    // false after 0.7 s shows that the second call replaced it.
    scene.look->ResetZooming();  // a second call leaves one pending widening, 0.75 s after it
    scene.h.StepSeconds(0.7f);
    EXPECT_FALSE(scene.look->ZoomOut);
    scene.h.StepSeconds(0.1f);
    EXPECT_TRUE(scene.look->ZoomOut);
    // Widening from about 20 to 60 takes 0.4 s at this rate, so half a second is enough to finish
    // and return to orbiting.
    scene.h.StepSeconds(0.5f);
    EXPECT_GE(scene.camera->FieldOfView(), 59.0f) << "100 degrees a second";
    EXPECT_FALSE(scene.look->Tapped) << "orbiting again";
}

}  // namespace
