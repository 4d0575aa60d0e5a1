/*
 * Checks calls scheduled by operation name on a Recorder component, whose pings counter shows how
 * often Ping ran. Time advances only through the harness's steps, at 60 frames to the second, so
 * each expected count follows from the number of steps.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/SceneHarness.h"
#include "support/TestComponents.h"

using namespace vantage;
using namespace vantage::test;

TEST(DelayedCall, RunsByNameAfterItsDelayAndSurvivesDeactivation) {
    SceneHarness h;
    GameObject& object = h.ActiveScene().CreateObject("R");
    Recorder& r = object.AddComponent<Recorder>();
    r.Invoke("Ping", 1.0f);
    EXPECT_TRUE(r.IsInvoking("Ping"));
    object.SetActive(false);
    // One second is 60 frames: after 59 nothing has run, and the next step makes the call although
    // the object is inactive.
    h.Step(59);
    EXPECT_EQ(r.pings, 0);
    h.Step();
    EXPECT_EQ(r.pings, 1);
    EXPECT_FALSE(r.IsInvoking("Ping"));
}

TEST(DelayedCall, RepeatsCancelsByNameAndRefusesUnknownNames) {
    SceneHarness h;
    Recorder& r = h.ActiveScene().CreateObject("R").AddComponent<Recorder>();
    r.InvokeRepeating("Ping", 0.5f, 0.25f);
    h.StepSeconds(1.0f);
    // Calls fall at 0.5, 0.75 and 1.0 s, the last one included.
    EXPECT_EQ(r.pings, 3);
    r.CancelInvoke("Ping");
    h.StepSeconds(1.0f);
    EXPECT_EQ(r.pings, 3);

    r.Invoke("Pong", 0.1f);
    EXPECT_FALSE(r.IsInvoking("Pong"));
    EXPECT_EQ(h.CountLog("has no operation Pong"), 1);
}

TEST(DelayedCall, EndsWithItsComponent) {
    SceneHarness h;
    GameObject& object = h.ActiveScene().CreateObject("R");
    Recorder& r = object.AddComponent<Recorder>();
    r.Invoke("Ping", 0.5f);
    h.GetEngine().Destroy(object);
    h.StepSeconds(1.0f);
    EXPECT_EQ(h.GetEngine().GetScheduler().RunningCount(), 0);
    EXPECT_TRUE(h.LogLines().empty());
}
