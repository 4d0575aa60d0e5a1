/*
 * Tests the aiming side of the orbit camera: the yaw range given by a mission, the zoom ramps, the
 * aim pose, recoil, shake and the flight of the failure camera. OrbitCamRig supplies a player and
 * a camera, and the first step runs the component's set-up, so most tests take it before acting.
 * Calls such as ZoomingIn or RecoilEffect set flags and goals, and the frames that follow carry
 * them out. Many checks therefore count frames at 60 a second, and several effects share the
 * camera's position or its field of view.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "camera/OrbitCamRig.h"
#include "platform/core/Mathf.h"

using namespace vantage;
using namespace vantage::test;

namespace {

TEST(OrbitCamYawRange, CentresOnTheGivenYaw) {
    enum class Op { Narrow, Wide, AtPeak };
    struct Case {
        Op op;
        float val;
        float min, max;
    };
    // A yaw above 180 has 360 taken off, while 180 itself stays. The range then reaches 20 degrees
    // each way, or 40 for the wide one: 270 becomes -90 and gives -110 to -70, and 300 becomes -60
    // and gives -100 to -20.
    const Case cases[] = {
        {Op::Narrow, 270, -110, -70}, {Op::Narrow, 180, 160, 200}, {Op::Narrow, -30, -50, -10},
        {Op::Narrow, 0, -20, 20},     {Op::Wide, 90, 50, 130},     {Op::Wide, 300, -100, -20},
        {Op::AtPeak, 270, -110, -70},
    };
    for (const Case& c : cases) {
        const char* name = c.op == Op::Narrow ? "UpdateMaxAngle"
                           : c.op == Op::Wide ? "UpdateMaxAngleWide"
                                              : "UpdateMaxAngleAtPeak";
        // Mission set-up may give the range before the camera's own set-up has run.
        OrbitCamRig r;
        // An arbitrary pitch, there to show that setting the yaw range leaves it alone.
        r.orbit.angleV = 12;
        r.orbit.CallOperation(name, c.val);
        // The set-up frame runs after the range is given and must not overwrite it with its own
        // defaults.
        r.h.Step();
        const float centre = (c.min + c.max) / 2;
        EXPECT_FLOAT_EQ(r.orbit.minHorizontalAngle, c.min) << name << " " << c.val;
        EXPECT_FLOAT_EQ(r.orbit.maxHorizontalAngle, c.max) << name << " " << c.val;
        EXPECT_FLOAT_EQ(r.orbit.targetMaxHorizontalAngle, c.max) << name << " " << c.val;
        EXPECT_FLOAT_EQ(r.orbit.angleH, centre) << name << " " << c.val;
        EXPECT_FLOAT_EQ(r.orbit.CharacterRot, centre) << name << " " << c.val;
        EXPECT_FLOAT_EQ(r.orbit.angleV, 12) << name << " " << c.val;
        EXPECT_EQ(r.orbit.PlayerAtStaticPoint, c.op == Op::AtPeak) << name << " " << c.val;
        // The argument is added to the centre, so a range centred on -90 turns the character to 10
        // degrees. Comparing rotations by the angle between them avoids trouble with equal yaws
        // written differently.
        const glm::quat facing = r.orbit.CharacterRotation(100);
        EXPECT_NEAR(Mathf::Angle(facing, Mathf::AngleAxis(centre + 100, {0, 1, 0})), 0.0f, 1e-3f);
    }
}

TEST_F(OrbitCamTest, PressNarrowsThenReleaseWidensAfterThreeQuarters) {
    orbit.minimumFOV = 20;
    h.Step();
    orbit.ZoomingIn();
    EXPECT_TRUE(orbit.Tapped);
    EXPECT_EQ(orbit.SpeedMultiplier, 1);
    EXPECT_EQ(orbit.targetPivotOffset, glm::vec3(0.5f, 1.2f, 0));
    EXPECT_EQ(orbit.targetCamOffset, glm::vec3(0, 0.4f, -0.7f));

    // 150 degrees a second: 2.5 a frame from 60 down to 20.
    int frames = 0;
    // The cap of 100 frames keeps a ramp that does not end from hanging the test. The expected
    // count is (60 - 20) / 2.5 = 16.
    while (orbit.ZoomIn && frames < 100) {
        h.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 16);
    EXPECT_FLOAT_EQ(orbit.targetFOV, 20);
    // The lens is read one frame after the goal arrives, which gives it time to take the goal
    // over.
    h.Step();
    EXPECT_FLOAT_EQ(lens.FieldOfView(), 20);
    EXPECT_FLOAT_EQ(orbit.targetFOV, 20) << "the ramp stops at the narrowest view";

    // The pose and turning speed go back at once, but Tapped stays set until the widening has
    // finished.
    orbit.ResetZooming();
    EXPECT_EQ(orbit.SpeedMultiplier, 3);
    EXPECT_FALSE(orbit.isCustomOffset);
    EXPECT_TRUE(orbit.Tapped);
    // 44 frames are 0.733 s, just short of the delay, and the 45th reaches 0.75 s.
    h.Step(44);
    EXPECT_FALSE(orbit.ZoomOut);
    h.Step();
    EXPECT_TRUE(orbit.ZoomOut) << "the delayed ZoomingOut is due after 0.75 s";
    EXPECT_FLOAT_EQ(orbit.targetFOV, 20);

    // 100 degrees a second until the goal is at least maximumFOV - 1 = 59: 24 frames.
    h.Step(23);
    EXPECT_TRUE(orbit.ZoomOut);
    EXPECT_TRUE(orbit.Tapped);
    h.Step();
    EXPECT_FALSE(orbit.ZoomOut);
    EXPECT_FALSE(orbit.Tapped);
    EXPECT_NEAR(orbit.targetFOV, 60, 1e-3f) << "the last step may pass 59";
    h.Step();
    EXPECT_NEAR(lens.FieldOfView(), 60, 1e-3f);
}

TEST_F(OrbitCamTest, LiftingEarlyKeepsNarrowingAtTheSlowerRate) {
    orbit.minimumFOV = 20;
    h.Step();
    orbit.ZoomingIn();
    h.Step(4);
    EXPECT_FLOAT_EQ(orbit.targetFOV, 50);
    orbit.ResetZooming();
    // Before the delayed widening is due, the ramp goes on inwards at 100 degrees a second instead
    // of 150: six frames take 10 degrees off 50.
    h.Step(6);
    EXPECT_NEAR(orbit.targetFOV, 40, 1e-4f);
    EXPECT_TRUE(orbit.ZoomIn);
}

TEST_F(OrbitCamTest, CrossWidensAtOnceAndLeavesAPendingZoomingOut) {
    orbit.minimumFOV = 20;
    h.Step();
    orbit.ZoomingIn();
    h.Step(4);
    orbit.ResetZooming();
    h.Step(15);
    orbit.ZoomingIn();
    EXPECT_TRUE(orbit.IsInvoking("ZoomingOut"));
    // 25 of the 45 frames of delay have passed here, so the call made by ResetZooming is still
    // waiting when the cross comes.
    h.Step(10);
    orbit.ResetZoomingCross();
    EXPECT_FALSE(orbit.ZoomIn);
    EXPECT_TRUE(orbit.ZoomOut);
    EXPECT_EQ(orbit.Multiplier, 100);
    EXPECT_TRUE(orbit.IsInvoking("ZoomingOut")) << "the cross leaves the earlier call alone";
}

TEST_F(OrbitCamTest, PendingZoomingOutWidensWhileScoped) {
    orbit.minimumFOV = 20;
    h.Step();
    orbit.ResetZooming();
    h.Step(30);
    orbit.ZoomingIn();
    // These 15 frames complete the 45 since ResetZooming. Narrowing at 2.5 a frame could cover
    // 37.5 of the 40 degrees at most, so ZoomIn was ended by the delayed call and not by reaching
    // the narrowest view.
    h.Step(15);
    EXPECT_TRUE(orbit.Tapped);
    EXPECT_FALSE(orbit.ZoomIn);
    EXPECT_TRUE(orbit.ZoomOut);
}

// The ramps move first and test their end afterwards. With no room between the views, narrowing
// still takes one step of 2.5 to 57.5, and widening takes one of 1.67 to 59.17, which is past 59
// and ends it.
TEST_F(OrbitCamTest, EqualNarrowestAndWidestViewsStepOnceEachWay) {
    h.Step();
    orbit.ZoomingIn();
    h.Step();
    EXPECT_FALSE(orbit.ZoomIn);
    EXPECT_FLOAT_EQ(orbit.targetFOV, 57.5f);
    h.Step(5);
    EXPECT_FLOAT_EQ(orbit.targetFOV, 57.5f);
    orbit.ResetZoomingCross();
    h.Step();
    EXPECT_FALSE(orbit.ZoomOut);
    EXPECT_FALSE(orbit.Tapped);
    EXPECT_NEAR(orbit.targetFOV, 57.5f + 100.0f / 60.0f, 1e-4f);
}

TEST_F(OrbitCamTest, AimPoseAndAimUpLeaveTheZoomAlone) {
    h.Step();
    // These limits differ from the 30 and 0 that AimUp writes, so its restoring them can be seen,
    // while AimDown must leave the vertical one at 10.
    orbit.SetMaxVerticalAngle(10);
    orbit.SetMaxHorizontalAngle(5);
    orbit.AimDown();
    EXPECT_TRUE(orbit.isCustomOffset);
    EXPECT_EQ(orbit.targetCamOffset, glm::vec3(0, 0.4f, -0.7f));
    EXPECT_EQ(orbit.targetMaxVerticalAngle, 10);
    // Values AimUp must leave as they are, and one it must set, all unlike what it would write.
    orbit.Multiplier = 40;
    orbit.Tapped = orbit.ZoomIn = orbit.ZoomOut = true;
    orbit.SpeedMultiplier = 1;
    orbit.AimUp();
    EXPECT_FALSE(orbit.isCustomOffset);
    EXPECT_EQ(orbit.targetPivotOffset, orbit.pivotOffset);
    EXPECT_EQ(orbit.targetCamOffset, orbit.camOffset);
    EXPECT_EQ(orbit.targetMaxVerticalAngle, 30);
    EXPECT_EQ(orbit.targetMaxHorizontalAngle, 0);
    EXPECT_EQ(orbit.SpeedMultiplier, 3);
    EXPECT_EQ(orbit.Multiplier, 40);
    EXPECT_TRUE(orbit.Tapped && orbit.ZoomIn && orbit.ZoomOut);
}

TEST_F(OrbitCamTest, RecoilKicksAndReturnsExactlyWhilePausingTheCamera) {
    orbit.minimumFOV = 20;
    orbit.UpdateMaxAngleWide(0);
    h.Step();
    orbit.ZoomingIn();
    // The stick is held over for the whole recoil, so a yaw that does not change shows that
    // turning is paused and not merely idle. The zoom ramp is under way for the same reason.
    h.ScriptedInput().SetAxis("Analog X", 1);
    h.Step();
    const glm::vec3 start = view.GetTransform().LocalPosition();
    const float yaw = orbit.angleH;
    const float fovGoal = orbit.targetFOV;

    orbit.RecoilEffect();
    EXPECT_TRUE(orbit.RecoilingNow);
    float peak = 0;
    int frames = 0;
    while (orbit.RecoilingNow && frames < 100) {
        h.Step();
        ++frames;
        const glm::vec3 kick = view.GetTransform().LocalPosition() - start;
        EXPECT_NEAR(kick.y, kick.z, 1e-5f) << "up and ahead alike";
        peak = std::max(peak, kick.y);
        EXPECT_EQ(orbit.angleH, yaw);
        EXPECT_EQ(orbit.targetFOV, fovGoal);
    }
    EXPECT_EQ(frames, 24) << "0.4 s";
    EXPECT_NEAR(peak, 6 * 0.03f, 1e-5f);
    // The comparison is exact, because any rounding left behind would add up over repeated shots.
    EXPECT_EQ(view.GetTransform().LocalPosition(), start);

    h.Step();
    EXPECT_GT(orbit.angleH, yaw) << "turning goes on";
    EXPECT_LT(orbit.targetFOV, fovGoal) << "the zoom ramp goes on";
}

// The kick rises by steps of 0.03 tied to frames, not to time. Its 0.2 s of rise is 12 frames at
// 60 a second and peaks at six steps, but 6 frames at 30 a second and peaks at three.
TEST_F(OrbitCamTest, RecoilKicksLessAtThirtyFramesAndReturnsExactlyWhenTheRateChanges) {
    h.Step();
    const glm::vec3 start = view.GetTransform().LocalPosition();
    orbit.RecoilEffect();
    float peak = 0;
    // The rise at 30 frames a second, the return at 60: twice as many steps down as up.
    for (int i = 0; i < 40 && orbit.RecoilingNow; ++i) {
        h.Step(1, i < 6 ? 1.0f / 30.0f : 1.0f / 60.0f);
        peak = std::max(peak, view.GetTransform().LocalPosition().y - start.y);
    }
    EXPECT_FALSE(orbit.RecoilingNow);
    EXPECT_NEAR(peak, 3 * 0.03f, 1e-5f);
    // Simply mirroring the rise over twice as many frames would carry the camera three steps below
    // its start, so the return has to end on the stored place.
    EXPECT_EQ(view.GetTransform().LocalPosition(), start);
}

TEST_F(OrbitCamTest, ShakeJittersAroundItsStartAndEndsThere) {
    orbit.UpdateMaxAngleWide(0);
    orbit.SpeedMultiplier = 1;
    h.Step();
    const glm::vec3 start = view.GetTransform().LocalPosition();
    orbit.ShakeCamEffect();
    h.ScriptedInput().SetAxis("Analog X", 1);
    int moved = 0;
    int frames = 0;
    // The camera still stands at its start before the first frame, so the frame count lets the
    // loop begin. After that, being exactly back at the start marks the end of the shake.
    while (view.GetTransform().LocalPosition() != start || frames == 0) {
        const float offset = glm::distance(view.GetTransform().LocalPosition(), start);
        EXPECT_LE(offset, 0.04f + 1e-6f);
        moved += offset > 0 ? 1 : 0;
        h.Step();
        ++frames;
        ASSERT_LT(frames, 20);
    }
    EXPECT_GE(moved, 6);
    // The yaw has changed while the position returned to the old start, so orbit placement was
    // held back during the shake and catches up in the next step.
    EXPECT_GT(orbit.angleH, 0) << "the shake does not pause turning";
    h.Step();
    EXPECT_NE(view.GetTransform().LocalPosition(), start) << "placement takes over again as the view turns";
}

class OrbitCamFailureFlight : public OrbitCamTest {
protected:
    // The base class is built first, so its scene can create these objects. The failure camera is
    // handed over, switched off, before the set-up frame runs.
    OrbitCamFailureFlight()
        : failCam(h.ActiveScene().CreateObject("FailCam")), point(h.ActiveScene().CreateObject("FailPoint")) {
        failCam.AddComponent<Camera>();
        failCam.SetActive(false);
        orbit.Mf_Cam = failCam;
        h.Step();
    }

    GameObject& failCam;
    GameObject& point;
};

TEST_F(OrbitCamFailureFlight, FliesAtSixUnitsASecondAndStopsOnThePoint) {
    failCam.GetTransform().SetPosition({0, 0, 0});
    // The distance is no whole number of 0.1 unit steps, so a flight that did not shorten its last
    // step would overshoot visibly.
    point.GetTransform().SetPosition({0, 0, 20.25f});
    orbit.ActiveMFCam(point.GetTransform());
    EXPECT_FALSE(lens.Enabled());
    EXPECT_TRUE(failCam.ActiveSelf());
    EXPECT_TRUE(orbit.CamCanGo);

    const glm::vec3 orbitAt = view.GetTransform().Position();
    // A wide range, full speed and a touched side would turn the orbit camera in ordinary frames,
    // so its unchanged place and yaw show that the flight skips that work.
    orbit.UpdateMaxAngleWide(0);
    orbit.SpeedMultiplier = 3;
    orbit.LeftSidetouched = true;
    h.Step(60);
    EXPECT_NEAR(failCam.GetTransform().Position().z, 6, 1e-3f);
    EXPECT_NEAR(glm::dot(failCam.GetTransform().Forward(), glm::vec3(0, 0, 1)), 1, 1e-5f);
    EXPECT_EQ(view.GetTransform().Position(), orbitAt) << "the flight is the whole frame's work";
    EXPECT_EQ(orbit.angleH, 0);

    // 202 frames in all cover 20.2 units, leaving 0.05, which is less than one step.
    h.Step(142);
    EXPECT_NEAR(failCam.GetTransform().Position().z, 20.2f, 1e-3f);
    h.Step();
    EXPECT_EQ(failCam.GetTransform().Position(), glm::vec3(0, 0, 20.25f)) << "lands on the point, never past";
    h.Step(30);
    EXPECT_EQ(failCam.GetTransform().Position(), glm::vec3(0, 0, 20.25f));
    // Standing on the point leaves no direction to look along, so the camera must keep the facing
    // it had on the way.
    EXPECT_NEAR(glm::dot(failCam.GetTransform().Forward(), glm::vec3(0, 0, 1)), 1, 1e-5f);
    EXPECT_TRUE(orbit.CamCanGo) << "arrival is judged from the orbit camera, which stays far away";
}

TEST_F(OrbitCamFailureFlight, EndsAtOnceWhenTheOrbitCameraIsWithinOneUnit) {
    const glm::vec3 orbitAt = view.GetTransform().Position();
    failCam.GetTransform().SetPosition({10, 0, 0});
    // The orbit camera is 0.9 from the point, so the flight ends on its first frame although the
    // failure camera is far away and has not moved. The ending does not switch the orbit camera's
    // lens back on.
    point.GetTransform().SetPosition(orbitAt + glm::vec3(0, 0, 0.9f));
    orbit.ActiveMFCam(point.GetTransform());
    h.Step();
    EXPECT_FALSE(orbit.CamCanGo);
    EXPECT_EQ(failCam.GetTransform().Position(), glm::vec3(10, 0, 0));
    EXPECT_FALSE(lens.Enabled());
}

}  // namespace
