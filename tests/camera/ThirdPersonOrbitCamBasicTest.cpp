/*
 * Drives the orbit camera frame by frame through a test harness with scripted input, then compares
 * its angles, placement, offsets and field of view with values worked out by hand. A frame lasts
 * 1/60 s, so a rate of 10 covers 10/60 of the remaining way in one step. The first step lets the
 * camera take its starting values from its fields and the lens, which is why setup comes before it
 * and the calls under test after it. Tables of cases build a fresh rig per case, so no angle or
 * easing carries over from one row to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/gtc/epsilon.hpp>

#include "camera/OrbitCamRig.h"
#include "platform/core/Mathf.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/SceneFile.h"
#include "platform/time/Time.h"

using namespace vantage;
using namespace vantage::test;

namespace {

// Compares each component on its own within 1e-4, so the tolerance doesn't grow with distance. The
// label names the case, which matters where one assertion runs for a whole table.
void ExpectPlacedNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& label) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << label << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x
        << ", " << expected.y << ", " << expected.z << ")";
}

using OrbitCamPlacement = OrbitCamTest;

// Measures the turn made by exactly one frame. A full drag unit or a full axis turns 6 degrees at
// multiplier 1, while a touched edge zone turns 4.5 and shuts out the drag on its own axis.
TEST(OrbitCamInput, TurnsByFlagDragOrRateAxis) {
    struct Case {
        const char* label;
        bool left, right, bottom;
        glm::vec2 dragPixels;  // a tenth of a pixel per unit of "Mouse X" / "Mouse Y" on a 1080-high screen
        glm::vec2 analog;
        int speedMultiplier;
        float timeScale;
        float turnH, turnV;
    };
    // The drags in the edge rows oppose the expected turn or would add to it. In the first row -20
    // pixels is -2 units, which would turn the yaw by -6 if it counted, yet the result is a plain
    // 4.5. "half a drag unit" is 5 pixels x 0.1 = 0.5 units, times 6, times the multiplier 3 = 9.
    // An axis of 0.5 held for one frame gives 0.5 x 6 = 3, and a time scale of 0 removes it
    // because it is scaled by frame time.
    const Case cases[] = {
        {"both sides: left wins", true, true, false, {-20, 0}, {}, 1, 1, 4.5f, 0},
        {"right side", false, true, false, {20, 0}, {}, 1, 1, -4.5f, 0},
        {"bottom beats Mouse Y", false, false, true, {0, 10}, {}, 1, 1, 0, -4.5f},
        {"Mouse X of 3 adds as 1", false, false, false, {30, 0}, {}, 1, 1, 6, 0},
        {"half a drag unit", false, false, false, {5, -5}, {}, 3, 1, 9, -9},
        {"rate axes, per second", false, false, false, {}, {0.5f, -1}, 1, 1, 3, -6},
        {"rate axes with the multiplier", false, false, false, {}, {1, 0.25f}, 3, 1, 18, 4.5f},
        {"SpeedMultiplier 0 never turns", true, false, true, {30, 30}, {1, 1}, 0, 1, 0, 0},
        {"paused: drags still turn, rates do not", false, false, false, {10, 0}, {0, 1}, 1, 0, 6, 0},
        {"paused: edge zones still turn", false, true, false, {}, {1, 0}, 1, 0, -4.5f, 0},
    };
    for (const Case& c : cases) {
        OrbitCamRig r;
        r.StartUnlimited();
        // The press gets a frame of its own, so the drag below starts with the pointer already
        // down and the starting angles are read after that frame.
        r.h.ScriptedInput().Press({500, 500});
        r.h.Step();

        r.orbit.LeftSidetouchedCheck(c.left);
        r.orbit.RightSidetouchedCheck(c.right);
        r.orbit.BottomtouchedCheck(c.bottom);
        r.orbit.SpeedMultiplier = c.speedMultiplier;
        r.h.ScriptedInput()
            .Drag(c.dragPixels)
            .SetAxis("Analog X", c.analog.x)
            .SetAxis("Analog Y", c.analog.y);
        Time::SetTimeScale(c.timeScale);
        const float h0 = r.orbit.angleH;
        const float v0 = r.orbit.angleV;
        r.h.Step();
        EXPECT_NEAR(r.orbit.angleH - h0, c.turnH, 1e-4f) << c.label;
        EXPECT_NEAR(r.orbit.angleV - v0, c.turnV, 1e-4f) << c.label;
    }
}

// At multiplier 3 a full axis turns 18 degrees a frame, so 30 frames could cover 540 degrees and
// are sure to run into the limits. The comparisons are exact because a clamped angle takes the
// value of the limit itself.
TEST_F(OrbitCamPlacement, LimitsHoldTheYawAndPitch) {
    orbit.SpeedMultiplier = 3;
    h.ScriptedInput().SetAxis("Analog X", 1).SetAxis("Analog Y", 1);
    h.Step(30);
    EXPECT_EQ(orbit.angleH, 0.0f) << "before any yaw range both yaw limits are 0";
    EXPECT_EQ(orbit.angleV, 30.0f);

    // The lower yaw limit becomes 90 - 20 = 70, where the negative axis then holds the yaw.
    orbit.UpdateMaxAngle(90);
    h.ScriptedInput().SetAxis("Analog X", -1).SetAxis("Analog Y", -1);
    h.Step(30);
    EXPECT_EQ(orbit.angleH, 70.0f);
    EXPECT_EQ(orbit.angleV, -60.0f);

    orbit.SetMaxVerticalAngle(-80);
    h.Step();
    EXPECT_EQ(orbit.angleV, -60.0f) << "a limit set below the floor: the floor wins";
    // Shows the order of the two checks when the limits are crossed. With the axis at rest, -50
    // isn't below the floor of -60, so the floor doesn't act, and the upper limit of -80 then
    // pulls it down. In the step before, the pitch was pushed under -60 and the floor decided
    // first.
    orbit.angleV = -50;
    h.ScriptedInput().SetAxis("Analog Y", 0);
    h.Step();
    EXPECT_EQ(orbit.angleV, -80.0f) << "above the upper limit the upper limit wins, even below the floor";
}

// The pitch enters the rotation with its sign turned round, hence Euler(-20, 90, 0) for a pitch of
// 20. That gives a forward x of cos 20, about 0.94, and a forward y of sin 20, about 0.34, just
// beyond the bounds checked.
TEST_F(OrbitCamPlacement, ViewFollowsTheAimAndEasesWhileScoped) {
    h.Step();
    orbit.UpdateMaxAngleWide(90);
    orbit.angleV = 20;
    orbit.SetMaxVerticalAngle(30);
    h.Step();
    const glm::quat aim = Mathf::Euler(-20, 90, 0);
    EXPECT_NEAR(Mathf::Angle(view.GetTransform().Rotation(), aim), 0.0f, 1e-3f);
    const glm::vec3 forward = view.GetTransform().Forward();
    EXPECT_GT(forward.x, 0.9f) << "a yaw of 90 faces +x, clockwise from +z seen from above";
    EXPECT_GT(forward.y, 0.3f) << "a positive pitch looks up";
    // The pivot offset turns with the yaw alone and the camera offset with yaw and pitch, so
    // looking up swings the camera about a pivot that stays at its height.
    ExpectPlacedNear(view.GetTransform().Position(),
                     Mathf::Euler(0, 90, 0) * orbit.pivotOffset + aim * orbit.camOffset, "placement");

    // With Tapped set, the view covers only a sixth of the way in a frame: of the 30 degrees from
    // yaw 90 to 60, about 5. The rotation has to be saved before the step, since the easing starts
    // from it.
    orbit.Tapped = true;
    const glm::quat before = view.GetTransform().Rotation();
    orbit.angleH = 60;
    h.Step();
    const glm::quat eased = Mathf::Lerp(before, Mathf::Euler(-20, 60, 0), 10.0f / 60.0f);
    EXPECT_NEAR(Mathf::Angle(view.GetTransform().Rotation(), eased), 0.0f, 1e-3f);
}

TEST_F(OrbitCamPlacement, FieldOfViewEasesTowardItsGoal) {
    // The lens is set before the first step because defaultFOV is taken from it there, and
    // ResetFOV later returns to that 50.
    lens.SetFieldOfView(50);
    h.Step();
    EXPECT_EQ(orbit.defaultFOV, 50.0f);
    EXPECT_EQ(orbit.Multiplier, 100.0f);

    orbit.SetFOV(30);
    h.Step();
    EXPECT_FLOAT_EQ(lens.FieldOfView(), 30.0f) << "a Multiplier of 100 reaches the goal in one frame";

    // 30 x 1/60 is half, so the view goes from 30 to 40 on its way to 50. At 100 the share would
    // be 100/60, which is held to 1 and so doesn't overshoot.
    orbit.Multiplier = 30;
    orbit.ResetFOV();
    h.Step();
    EXPECT_FLOAT_EQ(lens.FieldOfView(), 40.0f) << "half the way at 30 x 1/60";

    Time::SetTimeScale(0);
    h.Step();
    EXPECT_FLOAT_EQ(lens.FieldOfView(), 40.0f) << "paused";
}

// A camera goal of length 0.1 counts as short and is replaced by zero, while 0.2 is kept. If the
// offset is also marked custom, a short goal sends the pivot back to its base too, but a goal of
// exactly zero leaves the pivot alone.
TEST(OrbitCamOffsets, EaseTowardTheirGoalsWithTheShortGoalFallback) {
    struct Case {
        const char* label;
        bool custom;
        glm::vec3 pivotTarget, camTarget;
        glm::vec3 pivotGoal, camGoal;
    };
    const glm::vec3 basePivot{0, 1.7f, 0};
    const glm::vec3 pivot{1, 2, 0};
    const Case cases[] = {
        {"custom goals", true, pivot, {0, 0, -5}, pivot, {0, 0, -5}},
        {"custom short goal: both return", true, pivot, {0, 0, -0.1f}, basePivot, {0, 0, 0}},
        {"custom zero goal: pivot stays custom", true, pivot, {0, 0, 0}, pivot, {0, 0, 0}},
        {"0.2 is long enough", true, pivot, {0, 0.2f, 0}, pivot, {0, 0.2f, 0}},
        {"short goal, not custom", false, pivot, {0, 0, -0.1f}, pivot, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        OrbitCamRig r;
        r.player.GetTransform().SetPosition({5, 0, 5});
        r.h.Step();
        ExpectPlacedNear(r.orbit.smoothPivotOffset, basePivot, c.label);
        ExpectPlacedNear(r.orbit.smoothCamOffset, r.orbit.camOffset, c.label);

        r.orbit.SetTargetOffsets(c.pivotTarget, c.camTarget);
        r.orbit.isCustomOffset = c.custom;
        r.h.Step();
        // One frame covers a sixth of the way. For "custom goals" the camera z goes from -3 to -3
        // + (-5 + 3)/6, about -3.33, and the pivot x from 0 to about 0.17.
        const float k = 10.0f / 60.0f;
        const glm::vec3 smoothPivot = basePivot + (c.pivotGoal - basePivot) * k;
        const glm::vec3 smoothCam = r.orbit.camOffset + (c.camGoal - r.orbit.camOffset) * k;
        ExpectPlacedNear(r.orbit.smoothPivotOffset, smoothPivot, c.label);
        ExpectPlacedNear(r.orbit.smoothCamOffset, smoothCam, c.label);
        // Yaw and pitch are still 0 here, so the offsets add to the player's position without
        // being turned.
        ExpectPlacedNear(r.view.GetTransform().Position(), glm::vec3(5, 0, 5) + smoothPivot + smoothCam,
                         c.label);

        // After 300 frames the remainder is (5/6)^300, far below the tolerance, so the eased value
        // can be compared with the goal itself.
        r.h.Step(300);
        ExpectPlacedNear(r.orbit.smoothPivotOffset, c.pivotGoal, c.label);
        ExpectPlacedNear(r.orbit.smoothCamOffset, c.camGoal, c.label);
        r.orbit.ResetTargetOffsets();
        r.h.Step(300);
        ExpectPlacedNear(r.orbit.smoothPivotOffset, basePivot, c.label);
        ExpectPlacedNear(r.orbit.smoothCamOffset, r.orbit.camOffset, c.label);
    }
}

// Each setter replaces one axis of the goal and leaves the others, so the reset of y must keep the
// x of 0.6. The setters don't mark the offset as custom, which would change how a short goal is
// handled.
TEST_F(OrbitCamPlacement, CamOffsetSettersMoveOneAxisOfTheGoal) {
    h.Step();
    orbit.SetXCamOffset(0.6f);
    orbit.SetYCamOffset(-0.3f);
    ExpectPlacedNear(orbit.targetCamOffset, {0.6f, -0.3f, -3}, "set");
    orbit.ResetYCamOffset();
    ExpectPlacedNear(orbit.targetCamOffset, {0.6f, 0, -3}, "reset y");
    EXPECT_FALSE(orbit.isCustomOffset);
}

// The position is compared exactly because a static point stops it from being updated, even though
// the player has moved. Rotation and field of view go on as before.
TEST_F(OrbitCamPlacement, StaticPointKeepsThePositionButStillTurnsAndZooms) {
    h.Step();
    const glm::vec3 kept = view.GetTransform().Position();
    orbit.UpdateMaxAngleAtPeak(90);
    orbit.SetFOV(35);
    player.GetTransform().SetPosition({3, 0, 3});
    h.Step(10);
    EXPECT_EQ(view.GetTransform().Position(), kept);
    EXPECT_GT(view.GetTransform().Forward().x, 0.99f);
    EXPECT_FLOAT_EQ(lens.FieldOfView(), 35.0f);
}

// A fault ends the component's frame at the line that needs the target, so work before it is done
// and work after it is skipped. UpdateMaxAngle(0) opens a yaw range first, as otherwise both
// limits are 0 and the turn of 2 x 4.5 = 9 couldn't show.
TEST_F(OrbitCamPlacement, MissingTargetEndsEachFrameAtPlacement) {
    // Room below the widest view, so that a step of the ramp shows.
    orbit.minimumFOV = 20;
    orbit.CamTarget = nullptr;
    orbit.UpdateMaxAngle(0);
    h.Step();
    orbit.ZoomingIn();
    orbit.LeftSidetouched = true;
    h.Step(2);
    EXPECT_EQ(h.CountLog("fault in MainCamera (ThirdPersonOrbitCamBasic)"), 3) << "one fault line a frame";
    EXPECT_FLOAT_EQ(orbit.angleH, 9.0f) << "turning comes before the placement";
    EXPECT_FLOAT_EQ(orbit.targetFOV, 60.0f) << "the zoom ramp comes after it";

    // With the target back, the ramp gets its first step, 60 - 2.5 = 57.5, which shows that the
    // zoom request outlived the faulty frames.
    orbit.CamTarget = player;
    h.Step();
    EXPECT_FLOAT_EQ(orbit.targetFOV, 57.5f);
}

// Five steps tell a warning given once from one given each frame. The offset is set before the
// first step, and neither zero nor a negative height brings the warning.
TEST(OrbitCamSetUp, UpwardCamOffsetWarnsOnce) {
    const std::string warning =
        "Vertical Cam Offset (Y) will be ignored during collisions!\n"
        "It is recommended to set all vertical offset in Pivot Offset.";
    for (const float y : {0.5f, 0.0f, -0.5f}) {
        OrbitCamRig r;
        r.orbit.camOffset = {0, y, -3};
        r.h.Step(5);
        EXPECT_EQ(r.h.CountLog(warning), y > 0 ? 1 : 0) << y;
    }
}

// Guards the names that scene files and stored calls use: renaming a field or operation in the
// component without its registered name breaks existing data. Object references are given by name,
// and the inactive FailCam must resolve as well.
TEST(OrbitCamSceneFile, FieldsAndOperationsAreKnownByName) {
    SceneHarness h;
    const auto scene = SceneFile::Parse(R"({"name": "orbit", "objects": [
        {"name": "Player"},
        {"name": "FailCam", "active": false, "components": [{"type": "Camera"}]},
        {"name": "MainCamera", "components": [
            {"type": "Camera", "FieldOfView": 55},
            {"type": "ThirdPersonOrbitCamBasic", "CamTarget": "Player", "Mf_Cam": "FailCam",
             "pivotOffset": [0, 1.5, 0], "camOffset": [0.5, 0, -2], "smooth": 8, "horizontalAimingSpeed": 4,
             "verticalAimingSpeed": 5, "maxVerticalAngle": 20, "minVerticalAngle": -40,
             "maxHorizontalAngle": 10, "minHorizontalAngle": -10, "XAxis": "Analog Y", "YAxis": "Analog X",
             "ZoomIn": false, "ZoomOut": false, "Tapped": false, "maximumFOV": 55, "minimumFOV": 25,
             "SpeedMultiplier": 3}]}]})",
                                        "orbit.json", h.GetEngine().Get<AssetRegistry>());
    h.GetEngine().Scenes().SetBuildList({SceneBuild{"orbit", [scene](Scene& s) { scene->Build(s); }}});
    h.GetEngine().Scenes().LoadSceneNow(0);
    h.Step();

    GameObject& main = *h.ActiveScene().Find("MainCamera");
    ThirdPersonOrbitCamBasic& orbit = *main.GetComponent<ThirdPersonOrbitCamBasic>();
    EXPECT_EQ(orbit.CamTarget.Get(), h.ActiveScene().Find("Player"));
    EXPECT_EQ(orbit.Mf_Cam.Get(), h.ActiveScene().Find("FailCam"));
    EXPECT_EQ(orbit.defaultFOV, 55.0f);
    EXPECT_EQ(orbit.targetMaxVerticalAngle, 20.0f);
    EXPECT_EQ(orbit.SpeedMultiplier, 3);
    EXPECT_EQ(orbit.XAxis, "Analog Y");

    // CallOperation reports whether the name was known for that kind of argument, so the loops are
    // split into no argument, a float and a bool. For the greater part only the name is checked
    // here, not the effect.
    for (const char* name : {"ResetTargetOffsets", "ResetYCamOffset", "ResetFOV", "ResetMaxVerticalAngle",
                             "ResetMaxHorizontalAngle", "ZoomingIn", "AimDown", "AimUp", "ResetZooming",
                             "ResetZoomingCross", "ZoomingOut", "RecoilEffect", "ShakeCamEffect"}) {
        EXPECT_TRUE(orbit.CallOperation(name)) << name;
    }
    for (const char* name :
         {"SetXCamOffset", "SetYCamOffset", "SetFOV", "SetMaxVerticalAngle", "SetMaxHorizontalAngle",
          "UpdateMaxAngle", "UpdateMaxAngleWide", "UpdateMaxAngleAtPeak"}) {
        EXPECT_TRUE(orbit.CallOperation(name, 1.0f)) << name;
    }
    for (const char* name : {"LeftSidetouchedCheck", "RightSidetouchedCheck", "BottomtouchedCheck"}) {
        EXPECT_TRUE(orbit.CallOperation(name, true)) << name;
    }
    EXPECT_TRUE(orbit.LeftSidetouched && orbit.RightSidetouched && orbit.BottomTouched);
    EXPECT_TRUE(orbit.PlayerAtStaticPoint);
}

}  // namespace
