#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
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
    EXPECT_EQ(h.CountLog("fault in Bad (Recorder) Update: missing reference to GameObject"), 3);
}

namespace {
class Faulter : public Recorder {
public:
    Routine Faulty() {
        ++steps;
        co_await NextFrame{};
        ++steps;
        Fault();
        ++steps;
    }
    int steps = 0;
};

class Counter : public Recorder {
public:
    void Count() { ++count; }
    void FaultNow() { Fault(); }
    int count = 0;
};
}  // namespace

TEST(FaultGuard, AFaultingRoutineEndsAndOthersGoOn) {
    SceneHarness h;
    Faulter& f = h.ActiveScene().CreateObject("F").AddComponent<Faulter>();
    f.StartRoutine(f.Faulty());
    h.Step(3);
    EXPECT_EQ(f.steps, 2);
    EXPECT_EQ(h.GetEngine().GetScheduler().RunningCount(), 0);
    EXPECT_EQ(h.CountLog("fault in F (Faulter) routine"), 1);
}

TEST(FaultGuard, AFaultingDelayedCallEndsAlone) {
    SceneHarness h;
    Recorder& r = h.ActiveScene().CreateObject("R").AddComponent<Recorder>();
    r.Invoke("Fault", 0.1f);
    r.Invoke("Ping", 0.1f);
    h.StepSeconds(0.2f);
    EXPECT_EQ(r.pings, 1);
    EXPECT_EQ(h.CountLog("fault in R (Recorder) Fault"), 1);
}

TEST(FaultGuard, AFaultingCallbackMemberEndsAlone) {
    SceneHarness h;
    Counter& first = h.ActiveScene().CreateObject("A").AddComponent<Counter>();
    Counter& second = h.ActiveScene().CreateObject("B").AddComponent<Counter>();
    CallbackList list;
    list.Add(first, &Counter::Count);
    list.Add(first, &Counter::FaultNow);
    list.Add(second, &Counter::Count);
    list.Raise();
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 1);
    EXPECT_EQ(h.CountLog("fault in A (Counter) callback"), 1);
}
