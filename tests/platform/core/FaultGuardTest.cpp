/*
 * Checks that a fault in a component's code ends just the call it happened in, while other
 * updates, routines, delayed calls and callback members carry on. Faults are provoked through the
 * engine's frame loop, through a callback list and finally by calling the guard directly. The
 * harness log is the evidence: a fault line names the object, its component type and the kind of
 * call, and where possible the field that held the bad reference. That last part rests on the
 * field names the test components declare.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/FaultGuard.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/data/TypeBuilder.h"
#include "platform/time/CallbackList.h"
#include "support/SceneHarness.h"
#include "support/TestComponents.h"

using namespace vantage;
using namespace vantage::test;

TEST(FaultGuard, AFaultingUpdateEndsAloneAndIsLoggedOnce) {
    SceneHarness h;
    Recorder& bad = h.ActiveScene().CreateObject("Bad").AddComponent<Recorder>();
    Recorder& good = h.ActiveScene().CreateObject("Good").AddComponent<Recorder>();
    bad.faultInUpdate = true;
    h.Step(3);
    EXPECT_EQ(good.updates, 3);
    EXPECT_EQ(bad.updates, 3);
    // A fault does not switch the component off: three steps give three updates, each of which
    // faults and logs its own line.
    EXPECT_EQ(h.CountLog("fault in Bad (Recorder) Update: missing reference to GameObject"), 3);
}

namespace {
class Faulter : public Recorder {
public:
    // Steps reaches 1 in the first part and 2 after the wait. The fault leaves the routine there,
    // so a count of 3 would mean that it ran on.
    Routine Faulty() {
        ++steps;
        co_await NextFrame{};
        ++steps;
        Fault();
        ++steps;
    }
    int steps = 0;
};
VANTAGE_COMPONENT(Faulter);

// Offers two members a callback list can bind, one that counts its calls and one that faults.
class CountingRecorder : public Recorder {
public:
    void Count() { ++count; }
    void FaultNow() { Fault(); }
    int count = 0;
};
VANTAGE_COMPONENT(CountingRecorder);

TEST(FaultGuard, AFaultingRoutineEndsAndOthersGoOn) {
    SceneHarness h;
    Faulter& f = h.ActiveScene().CreateObject("F").AddComponent<Faulter>();
    f.StartRoutine(f.Faulty());
    h.Step(3);
    EXPECT_EQ(f.steps, 2);
    // The faulted routine must also leave the scheduler, not merely stop advancing.
    EXPECT_EQ(h.GetEngine().GetScheduler().RunningCount(), 0);
    EXPECT_EQ(h.CountLog("fault in F (Faulter) routine"), 1);
}

TEST(FaultGuard, AFaultingDelayedCallEndsAlone) {
    SceneHarness h;
    Recorder& r = h.ActiveScene().CreateObject("R").AddComponent<Recorder>();
    r.Invoke("Fault", 0.1f);
    // Due at the same moment as the faulting call and queued after it, so the ping arrives only if
    // the fault leaves the other delayed calls alone.
    r.Invoke("Ping", 0.1f);
    h.StepSeconds(0.2f);
    EXPECT_EQ(r.pings, 1);
    EXPECT_EQ(h.CountLog("fault in R (Recorder) Fault"), 1);
}

TEST(FaultGuard, AFaultingCallbackMemberEndsAlone) {
    SceneHarness h;
    CountingRecorder& first = h.ActiveScene().CreateObject("A").AddComponent<CountingRecorder>();
    CountingRecorder& second = h.ActiveScene().CreateObject("B").AddComponent<CountingRecorder>();
    CallbackList list;
    list.Add(first, &CountingRecorder::Count);
    // Placed between two counting members: the one on B can be reached only if raising the list
    // goes on past the fault.
    list.Add(first, &CountingRecorder::FaultNow);
    list.Add(second, &CountingRecorder::Count);
    list.Raise();
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 1);
    EXPECT_EQ(h.CountLog("fault in A (CountingRecorder) callback"), 1);
}

struct Stage {
    List<Ref<GameObject>> Enemies;
    VANTAGE_FIELDS(Enemies);
};

// Two empty references side by side, a list with a destroyed entry and a list of records.
class Holder : public Component {
public:
    // The names given here as text are the ones the expected fault lines spell out.
    static void Describe(ComponentType& type) {
        TypeBuilder<Holder>(type)
            .Field("First", &Holder::First)
            .Field("Second", &Holder::Second)
            .Field("Targets", &Holder::Targets)
            .Field("Stages", &Holder::Stages);
    }
    Ref<GameObject> First;
    Ref<GameObject> Second;
    List<Ref<Transform>> Targets;
    List<Stage> Stages;
};
VANTAGE_COMPONENT(Holder);

// Has no fields of its own, so a fault that runs under its name must be traced to a field of
// another component.
class Neighbour : public Component {
public:
    static void Describe(ComponentType&) {}
};
VANTAGE_COMPONENT(Neighbour);

TEST(FaultGuard, AFaultLineNamesTheFieldThatWasEmptyOrStale) {
    SceneHarness h;
    Scene& scene = h.ActiveScene();
    Holder& holder = scene.CreateObject("Manager").AddComponent<Holder>();
    Neighbour& other = scene.CreateObject("Soldier").AddComponent<Neighbour>();
    GameObject& gone = scene.CreateObject("Gone");
    holder.Targets.Add(Ref<Transform>(holder.GetGameObject().GetTransform()));
    // Entry 0 stays alive and entry 1 goes stale below, so the line must name the right index and
    // not just the list.
    holder.Targets.Add(Ref<Transform>(gone.GetTransform()));
    holder.Stages.Resize(2);
    holder.Stages[1].Enemies.Add(Ref<GameObject>(gone));
    // Destroys at once, without waiting for the end of a frame. The references stay in their lists
    // and now count as stale, which the log words differently from a reference that was never set.
    h.GetEngine().DestroyNow(gone);

    // The component the guard runs the call for, the call itself, and the whole line it must log.
    struct Case {
        const Component* guarded;
        std::function<void()> call;
        std::string line;
    };
    // First and Second are both empty and of the same type, so the type alone cannot tell them
    // apart. When the field belongs to a component other than the guarded one, the line adds its
    // owner, as in "of Manager (Holder)". The last case uses a temporary reference that lies in no
    // field, and its line stops after the type.
    const Case cases[] = {
        {&holder, [&] { holder.First->SetActive(false); },
         "fault in Manager (Holder) Use: missing reference to GameObject in field First"},
        {&holder, [&] { holder.Second->SetActive(false); },
         "fault in Manager (Holder) Use: missing reference to GameObject in field Second"},
        {&holder, [&] { static_cast<void>(holder.Targets[1]->ChildCount()); },
         "fault in Manager (Holder) Use: stale reference to Transform (destroyed) in field Targets[1]"},
        {&holder, [&] { static_cast<void>(holder.Targets[5]); },
         "fault in Manager (Holder) Use: index 5 past a list of 2 in field Targets"},
        {&holder, [&] { holder.Stages[1].Enemies[0]->SetActive(false); },
         "fault in Manager (Holder) Use: stale reference to GameObject (destroyed) in field "
         "Stages[1].Enemies[0]"},
        {&other, [&] { holder.Second->SetActive(false); },
         "fault in Soldier (Neighbour) Use: missing reference to GameObject in field Second of Manager "
         "(Holder)"},
        {&holder, [&] { Ref<GameObject>()->SetActive(false); },
         "fault in Manager (Holder) Use: missing reference to GameObject"},
    };
    for (const Case& c : cases) {
        h.ClearLog();
        // Run returns false when the call faulted, and the exception does not reach the test.
        EXPECT_FALSE(FaultGuard::Run(c.guarded, "Use", c.call));
        // The whole log is compared, so an extra line fails too; that is why it is cleared before
        // each case.
        EXPECT_EQ(h.LogLines(), std::vector<std::string>{c.line});
    }
}

}  // namespace
