/*
 * Steps a scene frame by frame and checks which state an Animator is in, how far its clip has
 * played, and which clip events reach the components beside it. The fixture builds one body with
 * an Animator and a Listener; the Listener writes down each operation called on it and the frame
 * of the call. Controllers are written as JSON in each test and go through the asset registry. A
 * plain Step() advances 1/60 s, so the expected times are counts of frames divided by 60.
 * Parameters set between steps take effect in the next step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/TypeBuilder.h"
#include "platform/time/Time.h"
#include "support/FieldValues.h"
#include "support/SceneHarness.h"

using namespace vantage;

namespace {

// Stands in for a soldier's or player's component: the operations its clips call by name.
class Listener : public Component {
public:
    void PlayGunShot() { Hear("PlayGunShot"); }
    void Say(const std::string& word) { Hear("Say " + word); }
    void Count(int n) { Hear("Count " + std::to_string(n)); }
    void Aim(float f) { Hear("Aim " + std::to_string(f)); }
    void Boom() { Hear("Boom"); }
    // Does real work besides being heard: it sets DeadNo back to 0 from inside the event, which
    // the death test relies on.
    void ResetTrigger() {
        GetComponent<Animator>()->SetInteger("DeadNo", 0);
        Hear("ResetTrigger");
    }
    // Replaces the controller while the animator is still sending the events of the old one. The
    // test sets next beforehand.
    void Swap() {
        GetComponent<Animator>()->SetController(next);
        Hear("Swap");
    }
    // Deactivates the animator's own object in the middle of its events.
    void Hide() {
        GetGameObject().SetActive(false);
        Hear("Hide");
    }
    // Only operations listed here can be found by the name in a clip event.
    VANTAGE_OPS(PlayGunShot, Say, Count, Aim, Boom, ResetTrigger, Swap, Hide);

    // Counts exact matches, argument included: "Say start" and "Say end" are counted apart.
    int Heard(const std::string& what) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), what));
    }

    // Calls in the order they came, as the operation's name followed by its argument if it has
    // one.
    std::vector<std::string> heard;
    // Runs in step with heard: entry n is the frame in which call n came.
    std::vector<std::uint64_t> frames;
    Asset<AnimatorController> next;

private:
    void Hear(const std::string& what) {
        heard.push_back(what);
        frames.push_back(Time::FrameCount());
    }
};
VANTAGE_COMPONENT(Listener);

// A receiver whose scene reference is missing.
class Broken : public Component {
public:
    // The tests leave target unset, so using it raises the fault that the event test expects.
    void Boom() { target->SetActive(true); }
    VANTAGE_OPS(Boom);
    Ref<GameObject> target;
};
VANTAGE_COMPONENT(Broken);

// Sets a parameter in its Update, before or after the animator's Update depending on the order of adding.
class Setter : public Component {
public:
    std::function<void(Animator&)> onFrame;
    // The frame in which Update calls onFrame. It is compared for equality, so the change is made
    // once; onFrame must be set before that frame comes.
    std::uint64_t atFrame = 0;

protected:
    void Update() override {
        if (Time::FrameCount() == atFrame) {
            onFrame(*GetComponent<Animator>());
        }
    }
};
VANTAGE_COMPONENT(Setter);

// Member order matters: assets and body are initialized from harness, so harness has to be
// declared before them.
class AnimatorFixture : public ::testing::Test {
protected:
    // Registers the JSON under a fresh name, c1, c2 and so on, so one test can hold several
    // controllers without one replacing another. A log message that names c1 thus means the first
    // one the test defined.
    Asset<AnimatorController> Define(const std::string& json) {
        const std::string name = std::string("c") + std::to_string(++defined_);
        assets.Define("controller", name, nlohmann::json::parse(json));
        return assets.Resolve<AnimatorController>("controller:" + name);
    }

    // Adds the Animator, then the Listener, and sets the controller last, with both in place.
    // Components a test adds before calling this come ahead of both, which the fault test uses.
    Animator& Make(const std::string& json) {
        animator = &body.AddComponent<Animator>();
        listener = &body.AddComponent<Listener>();
        animator->SetController(Define(json));
        return *animator;
    }

    test::SceneHarness harness;
    AssetRegistry& assets = harness.GetEngine().Get<AssetRegistry>();
    GameObject& body = harness.ActiveScene().CreateObject("Soldier");
    Animator* animator = nullptr;
    Listener* listener = nullptr;

private:
    int defined_ = 0;
};

// One parameter of each type, named by its first letter. It is a fragment without braces, to be
// joined into a controller.
const char* kParameters = R"("parameters": [{"name": "b", "type": "bool"}, {"name": "i", "type": "int"},
                                             {"name": "f", "type": "float"}, {"name": "t", "type": "trigger"}])";

// Builds a controller whose single transition has just the given condition and no exit time, so
// the state shows directly whether the condition held.
std::string IdleToNext(const std::string& condition) {
    return std::string("{") + kParameters + R"(, "states": [{"name": "Idle"}, {"name": "Next"}],
        "transitions": [{"from": "Idle", "to": "Next", "conditions": [)" +
           condition + "]}]}";
}

// A condition with one setting that must not satisfy it and one that must. Where numbers are
// compared, the first often sits right on the bound: "greater 2" is tried with 2 and then with 3.
struct ConditionCase {
    const char* condition;
    std::function<void(Animator&)> notHolding;
    std::function<void(Animator&)> holding;
};

TEST_F(AnimatorFixture, TakesTransitionsByEachKindOfCondition) {
    const ConditionCase cases[] = {
        {R"({"parameter": "b", "mode": "true"})", [](Animator& a) { a.SetBool("b", false); },
         [](Animator& a) { a.SetBool("b", true); }},
        {R"({"parameter": "b", "mode": "false"})", [](Animator& a) { a.SetBool("b", true); },
         [](Animator& a) { a.SetBool("b", false); }},
        {R"({"parameter": "i", "mode": "equals", "value": 2})", [](Animator& a) { a.SetInteger("i", 3); },
         [](Animator& a) { a.SetInteger("i", 2); }},
        {R"({"parameter": "i", "mode": "notEqual", "value": 2})", [](Animator& a) { a.SetInteger("i", 2); },
         [](Animator& a) { a.SetInteger("i", -2); }},
        {R"({"parameter": "i", "mode": "greater", "value": 2})", [](Animator& a) { a.SetInteger("i", 2); },
         [](Animator& a) { a.SetInteger("i", 3); }},
        {R"({"parameter": "i", "mode": "less", "value": 2})", [](Animator& a) { a.SetInteger("i", 2); },
         [](Animator& a) { a.SetInteger("i", 1); }},
        {R"({"parameter": "f", "mode": "greater", "value": 0.5})", [](Animator& a) { a.SetFloat("f", 0.5f); },
         [](Animator& a) { a.SetFloat("f", 0.51f); }},
        {R"({"parameter": "f", "mode": "less", "value": 0.5})", [](Animator& a) { a.SetFloat("f", 0.5f); },
         [](Animator& a) { a.SetFloat("f", 0.49f); }},
        {R"({"parameter": "t", "mode": "trigger"})", [](Animator&) {},
         [](Animator& a) { a.SetTrigger("t"); }},
    };
    for (const ConditionCase& c : cases) {
        GameObject& object = harness.ActiveScene().CreateObject("Body");
        Animator& a = object.AddComponent<Animator>();
        a.SetController(Define(IdleToNext(c.condition)));
        // Parameters start at their defaults, and a bool that starts false would already satisfy
        // mode "false", so the setting that must not hold is made before the first frame.
        c.notHolding(a);
        // Several frames, so a transition that came late would be seen too.
        harness.Step(3);
        EXPECT_TRUE(a.IsInState("Idle")) << c.condition;
        c.holding(a);
        harness.Step();
        EXPECT_TRUE(a.IsInState("Next")) << c.condition;
        EXPECT_EQ(a.CurrentStateName(), "Next");
        // Removed at once, so that bodies from earlier cases do not pile up in the scene.
        harness.GetEngine().DestroyNow(object);
    }
}

TEST_F(AnimatorFixture, WaitsForTheExitTimeOnceOrOnEveryLoop) {
    // Idle plays once for 1 s and leaves halfway; Loop leaves at the next halfway point after "b" is set.
    Make(std::string("{") + kParameters + R"(, "states": [
            {"name": "Idle", "clip": {"length": 1}}, {"name": "Loop", "clip": {"length": 1, "loop": true}},
            {"name": "Done"}],
        "transitions": [{"from": "Idle", "to": "Loop", "exitTime": 0.5},
                        {"from": "Loop", "to": "Done", "exitTime": 0.5,
                         "conditions": [{"parameter": "b", "mode": "true"}]}]})");
    // 29/60 = 0.483 of the 1 s clip, one frame short of the exit at 0.5.
    harness.Step(29);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_NEAR(animator->NormalizedTime(), 29.0f / 60.0f, 1e-4f);
    // Frame 30 reaches 0.5. The new state begins at 0 and does not inherit the time of the old
    // one.
    harness.Step();
    EXPECT_TRUE(animator->IsInState("Loop"));
    EXPECT_EQ(animator->NormalizedTime(), 0.0f);

    harness.Step(42);  // 0.7 of the first pass
    // Set at 0.7, when the exit point of this pass at 0.5 is already behind. In a looping clip the
    // point comes round once per pass, so the next chance is at 1.5.
    animator->SetBool("b", true);
    // 42 + 47 = 89 frames, or 1.483, still short of 1.5.
    harness.Step(47);  // up to 1.483
    EXPECT_TRUE(animator->IsInState("Loop")) << "the exit point of this pass is gone";
    EXPECT_NEAR(animator->NormalizedTime(), 89.0f / 60.0f, 1e-4f);
    // Frame 90 reaches 1.5, the exit point of the second pass.
    harness.Step();
    EXPECT_TRUE(animator->IsInState("Done"));
}

TEST_F(AnimatorFixture, ExitTimePastTheEndOfAClipStaysReached) {
    Make(std::string("{") + kParameters +
         R"(, "states": [{"name": "Die", "clip": {"length": 0.5}}, {"name": "Rest"}],
        "transitions": [{"from": "Die", "to": "Rest", "exitTime": 1,
                         "conditions": [{"parameter": "b", "mode": "true"}]}]})");
    // 60 frames are 1 s, twice the 0.5 s clip. The exit time was reached halfway through, but the
    // condition does not hold yet.
    harness.Step(60);
    EXPECT_TRUE(animator->IsInState("Die"));
    EXPECT_NEAR(animator->NormalizedTime(), 2.0f, 1e-4f) << "time runs on past the end of a clip played once";
    // Unlike in a loop, an exit point once passed stays reached here, so the condition alone now
    // decides and one frame is enough.
    animator->SetBool("b", true);
    harness.Step();
    EXPECT_TRUE(animator->IsInState("Rest"));
}

TEST_F(AnimatorFixture, AnyStateTransitionsComeFirstAndReenterOnlyWhenAllowed) {
    // The soldier's deaths: "DeadNo" chooses one from any state; the clip's ResetTrigger at time 0 clears it,
    // so that the re-entering transition lets the body rest in the death pose.
    Make(R"({"parameters": [{"name": "Shoot", "type": "bool"}, {"name": "DeadNo", "type": "int"},
                            {"name": "Dance", "type": "trigger"}],
        "states": [{"name": "Idle"}, {"name": "Fire"}, {"name": "Dance", "clip": {"length": 2, "loop": true}},
                   {"name": "Dead1", "clip": {"length": 1, "events": [{"time": 0, "operation": "ResetTrigger"}]}}],
        "transitions": [{"from": "Idle", "to": "Fire", "conditions": [{"parameter": "Shoot", "mode": "true"}]},
                        {"from": "*", "to": "Dance", "conditions": [{"parameter": "Dance", "mode": "trigger"}]},
                        {"from": "*", "to": "Dead1", "canTransitionToSelf": true,
                         "conditions": [{"parameter": "DeadNo", "mode": "equals", "value": 1}]}]})");
    animator->SetBool("Shoot", true);
    animator->SetTrigger("Dance");
    // Both Idle to Fire and the transition to Dance could be taken in this frame.
    harness.Step();
    EXPECT_TRUE(animator->IsInState("Dance")) << "the any-state transition is tried before Idle's own";

    // These 30 frames and the one after the second trigger make 31 since Dance was entered: 31/60
    // s of a 2 s clip is 0.258. A re-entry would have put the time back to 0.
    harness.Step(30);
    animator->SetTrigger("Dance");
    harness.Step();
    EXPECT_TRUE(animator->IsInState("Dance"));
    EXPECT_NEAR(animator->NormalizedTime(), 31.0f / 60.0f / 2.0f, 1e-4f) << "not re-entered";
    EXPECT_TRUE(animator->GetTrigger("Dance")) << "a trigger no transition took stays set";
    // Left set, the trigger would pull the body out of Dead1 in a later frame, since only Dance
    // itself is barred from taking that transition again.
    animator->ResetTrigger("Dance");

    animator->SetInteger("DeadNo", 1);
    harness.Step();
    EXPECT_TRUE(animator->IsInState("Dead1"));
    // The event at time 0 is sent in the frame of entry, so DeadNo is back at 0 before the next
    // frame tests it.
    EXPECT_EQ(listener->Heard("ResetTrigger"), 1);
    EXPECT_EQ(animator->GetInteger("DeadNo"), 0);
    // Had DeadNo stayed 1, the transition to itself would hold in each frame and keep starting
    // Dead1 over. Instead the clip runs on: 30 frames are 0.5 of its 1 s, and its event is not
    // heard again.
    harness.Step(30);
    EXPECT_TRUE(animator->IsInState("Dead1"));
    EXPECT_EQ(listener->Heard("ResetTrigger"), 1);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4f);
}

TEST_F(AnimatorFixture, ATriggerIsConsumedByTheTransitionThatTakesIt) {
    Make(std::string("{") + kParameters + R"(, "states": [{"name": "A"}, {"name": "B"}, {"name": "C"}],
        "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "t", "mode": "trigger"}]},
                        {"from": "B", "to": "C", "conditions": [{"parameter": "t", "mode": "trigger"}]}]})");
    // Both transitions wait for the same trigger, so one that was not used up would carry the body
    // on from B to C.
    animator->SetTrigger("t");
    harness.Step(5);
    EXPECT_TRUE(animator->IsInState("B")) << "one trigger, one transition";
    EXPECT_FALSE(animator->GetTrigger("t"));

    animator->SetTrigger("t");
    // Set and reset with no frame between them, so no transition sees the trigger.
    animator->ResetTrigger("t");
    harness.Step(3);
    EXPECT_TRUE(animator->IsInState("B")) << "a reset trigger takes nothing";
    animator->SetTrigger("t");
    harness.Step();
    EXPECT_TRUE(animator->IsInState("C"));
}

TEST_F(AnimatorFixture, ParametersSetDuringAFrameAreSeenFromTheNextFrameWhateverTheOrder) {
    const std::string json = std::string("{") + kParameters + R"(, "states": [{"name": "A"}, {"name": "B"}],
        "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "t", "mode": "trigger"},
                                                                {"parameter": "i", "mode": "equals", "value": 3}]}]})";
    // The animator and the setter update in the order they were added. Trying both orders shows
    // that the result does not depend on it.
    for (const bool setterFirst : {true, false}) {
        GameObject& object = harness.ActiveScene().CreateObject("Body");
        Setter* setter = setterFirst ? &object.AddComponent<Setter>() : nullptr;
        Animator& a = object.AddComponent<Animator>();
        if (!setterFirst) {
            setter = &object.AddComponent<Setter>();
        }
        a.SetController(Define(json));
        harness.Step(2);
        // The coming Step runs the next frame number, so the setter acts inside that frame and not
        // before it.
        setter->atFrame = Time::FrameCount() + 1;
        // Both parameters change together; a transition never sees one without the other.
        setter->onFrame = [](Animator& animator) {
            animator.SetTrigger("t");
            animator.SetInteger("i", 3);
        };
        // In this frame the transition is not taken in either order, though in one of them the
        // values are set before the animator's own Update.
        harness.Step();
        EXPECT_TRUE(a.IsInState("A")) << (setterFirst ? "setter before" : "setter after");
        // The getter gives the new value at once; only the transitions wait for the next frame.
        EXPECT_EQ(a.GetInteger("i"), 3) << "getters read the value set";
        harness.Step();
        EXPECT_TRUE(a.IsInState("B")) << (setterFirst ? "setter before" : "setter after");
        harness.GetEngine().DestroyNow(object);
    }
}

TEST_F(AnimatorFixture, ClipEventsFireOncePerPassIncludingOnTheFrameItLoops) {
    Make(R"({"states": [{"name": "Fire", "clip": {"length": 0.5, "loop": true, "events": [
                {"time": 0, "operation": "Say", "argument": "start"},
                {"time": 0.25, "operation": "PlayGunShot"},
                {"time": 0.5, "operation": "Say", "argument": "end"}]}}]})");
    harness.Step();
    // The first frame has moved the clip to 1/60 s, and the event at 0 still counts as reached.
    EXPECT_EQ(listener->heard, std::vector<std::string>{"Say start"}) << "time 0 fires on entry";
    // 1 + 14 = 15 frames, and 15/60 is 0.25 s.
    harness.Step(14);
    EXPECT_EQ(listener->Heard("PlayGunShot"), 1) << "0.25 s is reached in frame 15";
    EXPECT_EQ(listener->frames.back(), 15u);
    // Frame 30 ends the first pass and begins the second, so the event at the clip's very end and
    // the one at 0 both fall in it, in that order.
    harness.Step(15);  // to 0.5 s, where the loop ends and starts again
    EXPECT_EQ(listener->heard,
              (std::vector<std::string>{"Say start", "PlayGunShot", "Say end", "Say start"}));
    EXPECT_EQ(listener->frames.back(), 30u);
    // Frames 31 to 60 hold one more pass: the shot in frame 45, then the end and the next start
    // together in frame 60. That gives 2 shots, 2 ends and 3 starts, the first start being the
    // entry.
    harness.Step(30);
    EXPECT_EQ(listener->Heard("PlayGunShot"), 2);
    EXPECT_EQ(listener->Heard("Say start"), 3);
    EXPECT_EQ(listener->Heard("Say end"), 2);
}

TEST_F(AnimatorFixture, ALongFrameFiresTheEventsOfEveryLoopItSpans) {
    Make(R"({"states": [{"name": "Fire", "clip": {"length": 0.1, "loop": true,
                         "events": [{"time": 0.05, "operation": "PlayGunShot"}]}}]})");
    // One frame of 0.3 s covers three passes of 0.1 s, with the event at 0.05, 0.15 and 0.25 s.
    // None of them may be lost or merged into one call.
    harness.Step(1, 0.3f);
    EXPECT_EQ(listener->Heard("PlayGunShot"), 3);
}

TEST_F(AnimatorFixture, EventsOfAStateEnteredByATransitionFireAtOnceAndPassArguments) {
    Make(std::string("{") + kParameters + R"(, "states": [{"name": "Idle"},
            {"name": "Shot", "clip": {"length": 1, "events": [
                {"time": 0, "operation": "Count", "argument": 7}, {"time": 0, "operation": "Aim", "argument": 0.5},
                {"time": 0.5, "operation": "Say", "argument": "half"}]}}],
        "transitions": [{"from": "Idle", "to": "Shot", "conditions": [{"parameter": "t", "mode": "trigger"}]}]})");
    // Three idle frames, so that the entry falls in frame 4 and is told apart from the start of
    // the controller.
    harness.Step(3);
    animator->SetTrigger("t");
    harness.Step();
    // The JSON integer goes to an operation taking int and the fraction to one taking float;
    // std::to_string writes the latter with six decimals. Events at the same time keep their
    // written order.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Count 7", "Aim 0.500000"}));
    EXPECT_EQ(listener->frames.back(), 4u);
    // The clip stands at 0 in the entry frame 4, so its half second is reached 30 frames later, in
    // frame 34.
    harness.Step(30);
    EXPECT_EQ(listener->Heard("Say half"), 1);
    EXPECT_EQ(listener->frames.back(), 34u) << "the entered state advances from the next frame";
}

TEST_F(AnimatorFixture, EventsReachEveryComponentAndAFaultEndsOnlyItsOwnCall) {
    // Added before Make, so it receives Boom ahead of the Listener and its fault comes first.
    body.AddComponent<Broken>();
    Make(R"({"states": [{"name": "Fire", "clip": {"length": 1, "events": [
                {"time": 0.1, "operation": "Boom"}, {"time": 0.1, "operation": "PlayGunShot"},
                {"time": 0.2, "operation": "Missing"}]}}]})");
    // A second receiver of the same type: an event goes to each component that has the operation,
    // not just to the first one found.
    Listener& second = body.AddComponent<Listener>();
    // 15 frames are 0.25 s, past the events at 0.1 and 0.2 s.
    harness.Step(15);
    EXPECT_EQ(listener->Heard("Boom"), 1) << "the receiver after the faulting one";
    EXPECT_EQ(second.Heard("Boom"), 1);
    EXPECT_EQ(second.Heard("PlayGunShot"), 1) << "the next event of the same frame";
    EXPECT_EQ(harness.CountLog("fault in Soldier (Broken) Boom: missing reference to GameObject"), 1);
    // An operation that no component has is reported with the object and the state, and does not
    // count as a fault.
    EXPECT_EQ(harness.CountLog("animation event Missing of Soldier (state Fire) has no receiver"), 1);
}

TEST_F(AnimatorFixture, SwappingTheControllerStartsAfreshAtItsDefaultState) {
    Make(R"({"parameters": [{"name": "Shoot", "type": "bool"}, {"name": "Shot", "type": "trigger"}],
        "states": [{"name": "SniperIdle", "clip": {"length": 1, "loop": true,
                    "events": [{"time": 0.2, "operation": "Swap"}, {"time": 0.2, "operation": "PlayGunShot"}]}}]})");
    const Asset<AnimatorController> bow = Define(R"({
        "parameters": [{"name": "Shoot", "type": "bool", "default": true}],
        "states": [{"name": "BowAim"}, {"name": "BowIdle", "clip": {"events": [{"time": 0, "operation": "Say", "argument": "bow"}]}}],
        "defaultState": "BowIdle"})");
    // Opposite to the default of the other controller, so that the check after the swap tells a
    // fresh start from a value carried over.
    animator->SetBool("Shoot", false);
    animator->SetTrigger("Shot");
    // 3 frames are 0.05 s, short of the events at 0.2 s, so the old clip has sent nothing when it
    // is replaced.
    harness.Step(3);
    animator->SetController(bow);
    // The state is already there before a frame has run. BowIdle is the second state in the list,
    // so this is the named default.
    EXPECT_TRUE(animator->IsInState("BowIdle"));
    EXPECT_EQ(animator->NormalizedTime(), 0.0f);
    EXPECT_TRUE(animator->GetBool("Shoot")) << "parameters start at the new controller's defaults";
    EXPECT_EQ(animator->Controller(), bow);
    harness.Step();
    // The first frame under the new controller sends its event at 0, and nothing from the old clip
    // follows.
    EXPECT_EQ(listener->heard, std::vector<std::string>{"Say bow"});

    // Swapped by one of its own clip's events: the old clip's later events are not sent.
    animator->SetController(Define(R"({"states": [{"name": "SniperIdle", "clip": {"length": 1, "events": [
        {"time": 0.2, "operation": "Swap"}, {"time": 0.2, "operation": "PlayGunShot"}]}}]})"));
    // Needed before the event comes, since Swap hands over whatever next holds.
    listener->next = bow;
    // 12 frames are 0.2 s, where Swap and PlayGunShot are both due. Swap is written first and
    // takes the controller away before the shot.
    harness.Step(12);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Say bow", "Swap"}));
    EXPECT_TRUE(animator->IsInState("BowIdle"));
    // The new state's event at 0 waits for the next frame; it was not sent in the frame of the
    // swap.
    harness.Step();
    EXPECT_EQ(listener->Heard("Say bow"), 2);

    // Without a controller there is no current state, so the name is empty, and the frame below
    // has to pass without one.
    animator->SetController(nullptr);
    EXPECT_EQ(animator->CurrentStateName(), "");
    harness.Step();
}

TEST_F(AnimatorFixture, AnEventThatHidesTheBodyEndsTheFramesEvents) {
    Make(R"({"states": [{"name": "Fire", "clip": {"length": 1, "events": [
                {"time": 0.1, "operation": "Hide"}, {"time": 0.1, "operation": "PlayGunShot"}]}}]})");
    // Both events are due at 0.1 s, in frame 6. Hide comes first and stops the second, and the
    // remaining frames pass with the body inactive.
    harness.Step(10);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"Hide"});
    body.SetActive(true);
    harness.Step(10);
    EXPECT_EQ(listener->Heard("PlayGunShot"), 0) << "the event's moment passed while hidden";
}

TEST_F(AnimatorFixture, ControllerAndSpeedComeFromTheSceneFile) {
    assets.Define("controller", "zombie", nlohmann::json::parse(R"({"states": [{"name": "Walk"}]})"));
    // Inactive while the fields are filled in, as when an object is loaded from a scene file; the
    // controller is taken up on activation.
    body.SetActive(false);
    Animator& a = body.AddComponent<Animator>();
    test::SetField(a, "Controller", "controller:zombie");
    test::SetField(a, "Speed", 2.0);
    body.SetActive(true);
    EXPECT_TRUE(a.IsInState("Walk"));
    // 15 frames are 0.25 s, doubled by Speed to 0.5 s. Walk has no clip and so counts as 1 s long.
    harness.Step(15);
    EXPECT_NEAR(a.NormalizedTime(), 0.5f, 1e-4f);
}

TEST_F(AnimatorFixture, PlaybackFollowsTheAnimatorsAndTheStatesSpeedInGameTime) {
    struct SpeedCase {
        float animatorSpeed;
        float timeScale;
        // Kept as text because it is pasted into the JSON.
        const char* stateSpeed;
        float normalizedAfter30Frames;
    };
    // 30 frames are 0.5 s of real time, and the three factors multiply: 2 x 0.5 x 0.5 gives half
    // speed, so 0.25. A total of 1.5 shows that the time counts whole loops as well. A negative
    // speed holds the clip at 0 and does not play it backwards.
    const SpeedCase cases[] = {
        {1, 1, "1", 0.5f},       {3, 1, "1", 1.5f},  {1, 1, "2", 1.0f},
        {2, 0.5f, "0.5", 0.25f}, {-1, 1, "1", 0.0f}, {1, 0, "1", 0.0f},
    };
    for (const SpeedCase& c : cases) {
        GameObject& object = harness.ActiveScene().CreateObject("Body");
        Animator& a = object.AddComponent<Animator>();
        a.SetController(Define(std::string(R"({"states": [{"name": "Run", "speed": )") + c.stateSpeed +
                               R"(, "clip": {"length": 1, "loop": true}}]})"));
        a.SetSpeed(c.animatorSpeed);
        Time::SetTimeScale(c.timeScale);
        harness.Step(30);
        EXPECT_NEAR(a.NormalizedTime(), c.normalizedAfter30Frames, 1e-4f)
            << c.animatorSpeed << " x " << c.stateSpeed << " at time scale " << c.timeScale;
        // The time scale is global, so it is put back before the next case.
        Time::SetTimeScale(1);
        harness.GetEngine().DestroyNow(object);
    }
}

TEST_F(AnimatorFixture, CrossfadeLastsTheTransitionsDuration) {
    Make(std::string("{") + kParameters + R"(, "states": [{"name": "A"}, {"name": "B"}],
        "transitions": [{"from": "A", "to": "B", "duration": 0.1, "conditions": [{"parameter": "b", "mode": "true"}]}]})");
    EXPECT_FALSE(animator->IsInTransition());
    animator->SetBool("b", true);
    harness.Step();
    // The new state is the current one from the first frame of the crossfade, not only from its
    // end.
    EXPECT_TRUE(animator->IsInState("B"));
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->TransitionProgress(), 0.0f);
    // 0.1 s is 6 frames, so 3 more make half of it and another 3 the whole. Afterwards the
    // progress stays at 1.
    harness.Step(3);
    EXPECT_NEAR(animator->TransitionProgress(), 0.5f, 1e-4f);
    harness.Step(3);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->TransitionProgress(), 1.0f);
}

TEST_F(AnimatorFixture, UnknownOrMistypedParametersAreNamedAndLeftAlone) {
    Make(std::string("{") + kParameters + R"(, "states": [{"name": "A"}]})");
    // Three ways to miss: a name that does not exist, an int for a bool, and a trigger for an int.
    // Each is logged with the type that was asked for.
    animator->SetBool("Shoot", true);
    animator->SetInteger("b", 2);
    animator->SetTrigger("i");
    // Reading a parameter that is unknown or of another type gives false or 0.
    EXPECT_FALSE(animator->GetBool("Shoot"));
    EXPECT_EQ(animator->GetInteger("b"), 0);
    EXPECT_FALSE(animator->GetBool("b"));
    // c1 is the name the fixture gave to this test's first controller.
    EXPECT_EQ(harness.CountLog("animator Soldier (c1) has no bool parameter \"Shoot\" to set"), 1);
    EXPECT_EQ(harness.CountLog("has no int parameter \"b\" to set"), 1);
    EXPECT_EQ(harness.CountLog("has no trigger parameter \"i\" to set"), 1);

    Animator& bare = harness.ActiveScene().CreateObject("Prop").AddComponent<Animator>();
    bare.SetBool("Dead", true);
    EXPECT_EQ(harness.CountLog("animator Prop has no controller"), 1);
    // The current name is empty without a controller, yet asking for the empty name must not count
    // as a match.
    EXPECT_FALSE(bare.IsInState(""));
    harness.Step();
}

}  // namespace
