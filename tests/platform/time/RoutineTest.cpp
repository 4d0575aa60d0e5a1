/*
 * Checks when coroutines started on a component resume and what ends them. Walker's routines raise
 * a step counter before and after each wait, so the counter tells how far a routine got. Stepping
 * the harness moves game and real time, and the scheduler's running count shows that an ended
 * routine leaves nothing behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/time/Time.h"
#include "support/SceneHarness.h"
#include "support/TestComponents.h"

using namespace vantage;
using namespace vantage::test;

namespace {
class Walker : public Component {
public:
    // Counts one step before the wait and one after it, so steps is 1 while the routine waits and
    // 2 once it has resumed.
    Routine Walk(float wait, bool realTime) {
        ++steps;
        startFrame = Time::FrameCount();
        if (realTime) {
            co_await RealSeconds(wait);
        } else {
            co_await Seconds(wait);
        }
        ++steps;
        resumeFrame = Time::FrameCount();
    }
    // The second increment shows that deactivation does not cut the current step short; the third
    // must never be reached.
    Routine SelfDisabling() {
        ++steps;
        GetGameObject().SetActive(false);
        ++steps;
        co_await NextFrame{};
        ++steps;
    }
    int steps = 0;
    std::uint64_t startFrame = 0;
    std::uint64_t resumeFrame = 0;
};
VANTAGE_COMPONENT(Walker);

struct WaitCase {
    float wait;
    bool realTime;
    float timeScale;
    // Counted from the frame in which the routine starts. For example, 0.1 s of game time at scale
    // 0.5 takes 0.2 real seconds, which is 12 frames at 60 fps.
    int framesUntilResume;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WaitCase.
void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.wait << " s of " << (c.realTime ? "real" : "game") << " time at time scale " << c.timeScale;
}

class RoutineWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaits, ResumeInTheFirstFrameWhoseClockHasPassedTheWait) {
    const WaitCase c = GetParam();
    SceneHarness h;
    Walker& w = h.ActiveScene().CreateObject("W").AddComponent<Walker>();
    h.Step();
    Time::SetTimeScale(c.timeScale);
    w.StartRoutine(w.Walk(c.wait, c.realTime));
    EXPECT_EQ(w.steps, 1) << "the first step runs at once";
    // For a case of 1 frame this steps zero frames, and the single step below must already resume
    // the routine.
    h.Step(c.framesUntilResume - 1);
    EXPECT_EQ(w.steps, 1);
    h.Step();
    EXPECT_EQ(w.steps, 2);
}

INSTANTIATE_TEST_SUITE_P(Waits, RoutineWaits,
                         ::testing::Values(WaitCase{0.5f, false, 1.0f, 30},  // exactly 30 frames at 60 fps
                                           WaitCase{0.001f, false, 1.0f,
                                                    1},  // shorter than a frame: next frame
                                           WaitCase{0.005f, false, 1.0f, 1}, WaitCase{0.0f, false, 1.0f, 1},
                                           WaitCase{0.1f, false, 0.5f, 12},  // game time runs at half speed
                                           WaitCase{0.1f, true, 0.1f, 6}),   // real time ignores the scale
                         [](const auto& info) {
                             const WaitCase& c = info.param;
                             // Adding 0.5 before the cast rounds to the nearest integer, giving
                             // names such as 100ms_game_scale50. Names must be unique within the
                             // suite and hold no dots, hence whole milliseconds and percent.
                             return std::to_string(static_cast<int>(c.wait * 1000.0f + 0.5f)) + "ms_" +
                                    (c.realTime ? "real" : "game") + "_scale" +
                                    std::to_string(static_cast<int>(c.timeScale * 100.0f + 0.5f));
                         });

TEST(Routine, EndsWhenItsObjectIsDeactivatedButNotWhenTheComponentIsDisabled) {
    SceneHarness h;
    GameObject& object = h.ActiveScene().CreateObject("W");
    Walker& w = object.AddComponent<Walker>();
    w.StartRoutine(w.Walk(0.1f, false));
    w.SetEnabled(false);
    h.StepSeconds(0.2f);
    EXPECT_EQ(w.steps, 2);

    w.SetEnabled(true);
    w.StartRoutine(w.Walk(0.1f, false));
    object.SetActive(false);
    // Reactivating the object does not revive the routine: steps went from 2 to 3 at the start and
    // stays there.
    object.SetActive(true);
    h.StepSeconds(0.2f);
    EXPECT_EQ(w.steps, 3);
    EXPECT_EQ(h.GetEngine().GetScheduler().RunningCount(), 0);
}

TEST(Routine, ARoutineThatDeactivatesItsOwnObjectFinishesItsStepAndEnds) {
    SceneHarness h;
    Walker& w = h.ActiveScene().CreateObject("W").AddComponent<Walker>();
    w.StartRoutine(w.SelfDisabling());
    EXPECT_EQ(w.steps, 2);
    h.Step(2);
    EXPECT_EQ(w.steps, 2);
    EXPECT_EQ(h.GetEngine().GetScheduler().RunningCount(), 0);
}

TEST(Routine, IsRefusedOnAnInactiveObjectAndStoppedById) {
    SceneHarness h;
    GameObject& object = h.ActiveScene().CreateObject("W");
    Walker& w = object.AddComponent<Walker>();
    const RoutineId id = w.StartRoutine(w.Walk(1.0f, false));
    w.StopRoutine(id);
    h.StepSeconds(1.1f);
    EXPECT_EQ(w.steps, 1);
    object.SetActive(false);
    // Id 0 means refused. Walk was called here, yet steps stays 1, because the body only begins
    // once StartRoutine accepts it.
    EXPECT_EQ(w.StartRoutine(w.Walk(1.0f, false)), 0u);
    EXPECT_EQ(w.steps, 1);
    EXPECT_EQ(h.CountLog("routine not started"), 1);
}

}  // namespace
