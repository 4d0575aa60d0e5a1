/*
 * Checks the rules by which the input system turns raw events into per-frame state, using a
 * scripted source in place of a device. A test queues events on the script, with NextFrame
 * separating one frame's events from the next, then calls Step to play them and reads the result
 * through Input. The script and the steps must stay matched, since events not yet stepped over
 * remain queued for later frames. The cursor test runs in the opposite direction, from Input to
 * the source.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneFault.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/services/Screen.h"
#include "support/SceneHarness.h"

using namespace vantage;

namespace {
// Shares one harness per test. Google Test builds a new fixture for each test, so no touch, key or
// log line carries over.
class InputTest : public ::testing::Test {
protected:
    InputSystem& System() { return harness.GetEngine().Get<InputSystem>(); }
    ScriptedInputSource& Script() { return harness.ScriptedInput(); }

    test::SceneHarness harness;
};

TEST_F(InputTest, TouchPhasesFollowPressDragAndRelease) {
    // Four frames: press, nothing, drag, release. The drag is an offset from the current position,
    // so (100, 200) becomes (110, 196).
    Script().Press({100, 200}).NextFrame().NextFrame().Drag({10, -4}).NextFrame().Release();
    struct Expected {
        TouchPhase phase;
        glm::vec2 position;
        glm::vec2 delta;
        bool down, held, up;
    };
    // The press frame counts as both down and held, while the release frame counts as up but no
    // longer held. The ended touch stays listed for that one frame at its last position, with no
    // delta.
    const Expected frames[] = {
        {TouchPhase::Began, {100, 200}, {0, 0}, true, true, false},
        {TouchPhase::Stationary, {100, 200}, {0, 0}, false, true, false},
        {TouchPhase::Moved, {110, 196}, {10, -4}, false, true, false},
        {TouchPhase::Ended, {110, 196}, {0, 0}, false, false, true},
    };
    for (const Expected& e : frames) {
        harness.Step();
        ASSERT_EQ(Input::GetTouchCount(), 1);
        const Touch touch = Input::GetTouch(0);
        EXPECT_EQ(touch.id, 0);
        EXPECT_EQ(touch.phase, e.phase);
        EXPECT_EQ(touch.position, e.position);
        EXPECT_EQ(touch.delta, e.delta);
        EXPECT_EQ(Input::GetPointerButtonDown(), e.down);
        EXPECT_EQ(Input::GetPointerButton(), e.held);
        EXPECT_EQ(Input::GetPointerButtonUp(), e.up);
        EXPECT_EQ(Input::GetPointerPosition(), e.position);
    }
    // One frame after Ended the contact is gone, and asking for an index past the count throws.
    harness.Step();
    EXPECT_EQ(Input::GetTouchCount(), 0);
    EXPECT_FALSE(Input::GetPointerButtonUp());
    EXPECT_THROW(Input::GetTouch(0), SceneFault);
}

TEST_F(InputTest, TapWithinOneFrameShowsBeganThenEnded) {
    // There is no NextFrame here, so everything is queued for one frame. A contact can show just
    // one phase per frame, so the release waits for the second frame, and the events behind it
    // wait too, which keeps their order.
    Script().Press({5, 5}).Release().Press({50, 50}, 3).PressKey(Key::Escape);
    harness.Step();
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetPointerButtonDown());
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape)) << "queued behind the tap's release";

    harness.Step();
    ASSERT_EQ(Input::GetTouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).id, 3);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetPointerButtonUp());
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    EXPECT_FALSE(Input::GetKeyDown(Key::F11));

    // The script sends no key release of its own here: a PressKey lasts one frame and reports up
    // in the next.
    harness.Step();
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
}

TEST_F(InputTest, CancelledTouchEndsThePointer) {
    Script().Press({5, 5}).NextFrame().Cancel();
    harness.Step(2);
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // To code that watches only the pointer, a cancelled touch looks like an ordinary release.
    EXPECT_TRUE(Input::GetPointerButtonUp());
    EXPECT_FALSE(Input::GetPointerButton());
}

TEST_F(InputTest, PointerFollowsThePrimaryContactOnly) {
    // Contact 1 came first and is the pointer. In the third frame both fingers move, but just the
    // 5 pixels of contact 1 count: position 10 + 5 = 15, and axis 5 / 10 = 0.5.
    Script().Press({10, 10}, 1).NextFrame().Press({500, 500}, 2).NextFrame().Drag({30, 0}, 2).Drag({5, 0}, 1);
    harness.Step(3);
    EXPECT_EQ(Input::GetPointerPosition(), glm::vec2(15, 10));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.5f);

    // Contact 2 is still down throughout. It does not inherit the pointer when contact 1 lifts,
    // yet it does not stop a new contact from becoming the pointer either.
    Script().Release(1).NextFrame().NextFrame().Press({7, 7}, 4);
    harness.Step(2);
    EXPECT_FALSE(Input::GetPointerButton()) << "the second finger does not take over the pointer";
    harness.Step();
    EXPECT_TRUE(Input::GetPointerButtonDown());
    EXPECT_EQ(Input::GetPointerPosition(), glm::vec2(7, 7));
}

TEST_F(InputTest, MouseAxesAreTenthsOfReferencePixelsDragged) {
    struct Case {
        glm::vec2 screen;
        glm::vec2 drag;
        glm::vec2 axes;
    };
    // The axis is drag * (1080 / screen height) / 10. At 2160 high, 20 pixels give 20 * 0.5 / 10 =
    // 1.0; at 720 high, 3 pixels give 3 * 1.5 / 10 = 0.45. The 2400 wide case shows that width
    // plays no part.
    const Case cases[] = {
        {{1920, 1080}, {20, -10}, {2.0f, -1.0f}},
        {{3840, 2160}, {20, -10}, {1.0f, -0.5f}},
        {{2400, 1080}, {4, 0}, {0.4f, 0.0f}},
        {{1280, 720}, {3, 6}, {0.45f, 0.9f}},
    };
    for (const Case& c : cases) {
        harness.GetEngine().Get<Screen>().Resize(c.screen);
        Script().Press({100, 100}).NextFrame().Drag(c.drag).NextFrame().NextFrame().Release();
        harness.Step(2);
        EXPECT_NEAR(Input::GetAxis("Mouse X"), c.axes.x, 1e-5f) << c.screen.x;
        EXPECT_NEAR(Input::GetAxis("Mouse Y"), c.axes.y, 1e-5f) << c.screen.x;
        harness.Step();
        EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "a still finger moves nothing";
        // Plays the release and one empty frame, so the next case starts with no contact down.
        harness.Step(2);
    }
}

TEST_F(InputTest, AnalogAxesHoldTheirClampedRate) {
    Script().SetAxis("Analog X", 0.25f).SetAxis("Analog Y", -3.0f);
    harness.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Analog X"), 0.25f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Analog Y"), -1.0f);
    // An analog axis is a rate and keeps its value until the source sets another, unlike the mouse
    // axes, which fall to zero when the drag stops.
    harness.Step(5);
    EXPECT_FLOAT_EQ(Input::GetAxis("Analog X"), 0.25f);
    Script().SetAxis("Analog X", 0.0f);
    harness.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Analog X"), 0.0f);
}

TEST_F(InputTest, UnknownAxisReadsZeroAndIsLoggedOnce) {
    harness.Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxis("mouse x"), 0.0f) << "names are exact";
    // The warning is given once per name, not once per call, so a script polling a wrong axis each
    // frame does not flood the log.
    EXPECT_EQ(harness.CountLog("Horizontal"), 1);
    EXPECT_EQ(harness.CountLog("mouse x"), 1);
}

TEST_F(InputTest, CursorStateReachesTheSource) {
    // Both setters run before this test first asks for the script, and no Step is taken: the state
    // must reach the source without a frame passing.
    Input::SetCursorVisible(false);
    Input::SetCursorLockState(CursorLockMode::Locked);
    EXPECT_FALSE(Script().CursorVisible()) << "a source installed later is given the state";
    EXPECT_EQ(Script().CursorLock(), CursorLockMode::Locked);
    Input::SetCursorVisible(true);
    EXPECT_TRUE(Script().CursorVisible());
    EXPECT_TRUE(Input::CursorVisible());
    EXPECT_EQ(Input::CursorLockState(), CursorLockMode::Locked);
}

}  // namespace
