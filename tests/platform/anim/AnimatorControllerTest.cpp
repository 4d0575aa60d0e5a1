/*
 * Loads animator controllers from JSON and checks both outcomes. A good definition goes through
 * the asset registry and is read back field by field: parameters, states with their clips and
 * events, and transitions, which states refer to by index. Bad definitions go straight to
 * AnimatorController::Define, which has to throw a LoadError that names the controller and the
 * place of the mistake.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimatorController.h"
#include "platform/data/AssetRegistry.h"
#include "support/SceneHarness.h"

using namespace vantage;

TEST(AnimatorController, ReadsParametersStatesClipsAndTransitions) {
    test::SceneHarness harness;
    AssetRegistry& assets = harness.GetEngine().Get<AssetRegistry>();
    // The definition departs from plain defaults where it can: the events stand out of time order,
    // the default state is not the first one, and one transition starts from any state.
    assets.Define("controller", "soldier", nlohmann::json::parse(R"({
        "parameters": [{"name": "Shoot", "type": "bool"}, {"name": "DeadNo", "type": "int", "default": 2},
                       {"name": "Aim", "type": "float", "default": 0.5}, {"name": "GotHit", "type": "trigger"}],
        "states": [{"name": "Idle"},
                   {"name": "Fire", "speed": 2, "clip": {"name": "fire_loop", "length": 0.5, "loop": true,
                    "events": [{"time": 0.4, "operation": "PlayGunShot"},
                               {"time": 0.1, "operation": "Say", "argument": "ready"}]}}],
        "defaultState": "Fire",
        "transitions": [{"from": "Idle", "to": "Fire", "exitTime": 0.5, "duration": 0.25,
                         "conditions": [{"parameter": "Shoot", "mode": "true"}]},
                        {"from": "*", "to": "Idle", "canTransitionToSelf": true,
                         "conditions": [{"parameter": "DeadNo", "mode": "greater", "value": 0}]}]})"));
    const AnimatorController& c = *assets.Resolve<AnimatorController>("controller:soldier");

    ASSERT_EQ(c.Parameters().size(), 4u);
    // Parameters keep the order of the file, so index 1 is DeadNo. Its int default is compared as
    // a floating-point number, since one field holds the defaults of the number types.
    EXPECT_EQ(c.Parameters()[1].defaultValue, 2.0);
    EXPECT_FLOAT_EQ(static_cast<float>(c.Parameters()[2].defaultValue), 0.5f);
    // FindState gives the same kind of value as DefaultState. Without "defaultState" naming Fire,
    // the expectation could not tell a chosen state from the first one.
    EXPECT_EQ(c.DefaultState(), c.FindState("Fire"));
    const AnimatorController::State& fire = c.States()[1];
    EXPECT_EQ(fire.clip.name, "fire_loop");
    EXPECT_FLOAT_EQ(fire.speed, 2.0f);
    ASSERT_EQ(fire.clip.events.size(), 2u);
    // Say at 0.1 s is written after PlayGunShot at 0.4 s but comes first once loaded.
    EXPECT_EQ(fire.clip.events[0].operation, "Say") << "events are kept in time order";
    // The argument is a variant; std::get throws if it holds anything but a string, which also
    // fails the test.
    EXPECT_EQ(std::get<std::string>(fire.clip.events[0].argument), "ready");
    EXPECT_FLOAT_EQ(c.States()[0].clip.length, 1.0f) << "a state without a clip plays 1 s of nothing";

    ASSERT_EQ(c.Transitions().size(), 2u);
    // A state lists its transitions as indices into Transitions(). Number 0 leaves Idle; number 1
    // starts from "*" and so belongs to no single state but to the any-state list.
    EXPECT_EQ(c.States()[0].transitions, std::vector<int>{0});
    EXPECT_EQ(c.AnyStateTransitions(), std::vector<int>{1});
    EXPECT_TRUE(c.Transitions()[0].hasExitTime);
    EXPECT_FLOAT_EQ(c.Transitions()[0].duration, 0.25f);
    EXPECT_TRUE(c.Transitions()[1].canTransitionToSelf);
    // For "greater" the threshold is the bound itself, so DeadNo must be above 0 for this
    // transition.
    EXPECT_EQ(c.Transitions()[1].conditions[0].threshold, 0.0);
}

TEST(AnimatorController, RefusesBadDefinitionsNamingTheProblem) {
    // Two sound states and one parameter of each type form the base for the transition cases, so
    // that the transition is the only thing wrong in them.
    const std::string states = R"("states": [{"name": "A"}, {"name": "B"}])";
    const std::string parameters =
        R"("parameters": [{"name": "b", "type": "bool"}, {"name": "i", "type": "int"},
                          {"name": "f", "type": "float"}, {"name": "t", "type": "trigger"}])";
    // Wraps one transition in an otherwise valid controller. For example, a transition from A to C
    // fails only because no state C exists.
    auto withTransition = [&](const std::string& transition) {
        return "{" + parameters + ", " + states + R"(, "transitions": [)" + transition + "]}";
    };
    // Each pair is a definition and a part of the message it must give. Where the message holds a
    // path such as "states: element 0: clip:", the path is checked as well, as it leads the writer
    // of a large file to the mistake. Elements are counted from 0, so the second state named A is
    // reported as element 1.
    const std::pair<std::string, const char*> cases[] = {
        {"{}", "needs at least one state"},
        {R"({"state": []})", "unknown field state of controller"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "states: element 1: a second state named \"A\""},
        {R"({"states": [{"name": "*"}]})", "stands for any state"},
        {R"({"states": [{"name": ""}]})", "name: expected a non-empty string"},
        {R"({"states": [{"name": "A", "speed": -1}]})", "speed must not be negative"},
        {R"({"states": [{"name": "A", "clip": {"length": 0}}]})",
         "states: element 0: clip: length must be at least"},
        {R"({"states": [{"name": "A", "clip": {"length": 1, "events": [{"time": 2, "operation": "X"}]}}]})",
         "events: element 0: time 2.000000 is outside the clip"},
        {R"({"states": [{"name": "A", "clip": {"events": [{"time": 0}]}}]})",
         "events: element 0: operation: expected a non-empty string"},
        {R"({"states": [{"name": "A", "clip": {"events": [{"operation": "X", "argument": true}]}}]})",
         "argument: expected a string, int or float"},
        {R"({"states": [{"name": "A"}], "defaultState": "B"})", "defaultState: no state named \"B\""},
        {R"({"parameters": [{"name": "p", "type": "vector"}], "states": [{"name": "A"}]})",
         "type: expected one of \"bool\""},
        {R"({"parameters": [{"name": "p", "type": "trigger", "default": true}], "states": [{"name": "A"}]})",
         "a trigger has no default"},
        {R"({"parameters": [{"name": "p", "type": "int", "default": 1.5}], "states": [{"name": "A"}]})",
         "default: expected int"},
        {R"({"parameters": [{"name": "p", "type": "bool"}, {"name": "p", "type": "int"}], "states": [{"name": "A"}]})",
         "a second parameter named \"p\""},
        {withTransition(R"({"from": "A", "to": "C", "exitTime": 1})"),
         "transitions: element 0 (A to C): to: no state named"},
        {withTransition(R"({"from": "Z", "to": "A", "exitTime": 1})"), "from: no state named \"Z\""},
        {withTransition(R"({"from": "A", "to": "B"})"), "needs a condition or an exit time"},
        {withTransition(
             R"({"from": "*", "to": "B", "exitTime": 1, "conditions": [{"parameter": "t", "mode": "trigger"}]})"),
         "a transition from any state has no exit time"},
        {withTransition(R"({"from": "A", "to": "B", "exitTime": 1, "canTransitionToSelf": true})"),
         "canTransitionToSelf belongs to transitions from any state"},
        {withTransition(R"({"from": "A", "to": "B", "exitTime": -0.5})"), "exitTime must not be negative"},
        {withTransition(R"({"from": "A", "to": "B", "conditions": [{"parameter": "x", "mode": "true"}]})"),
         "conditions: element 0: no parameter named \"x\""},
        {withTransition(
             R"({"from": "A", "to": "B", "conditions": [{"parameter": "b", "mode": "greater", "value": 1}]})"),
         "mode \"greater\" does not fit the bool parameter \"b\""},
        {withTransition(
             R"({"from": "A", "to": "B", "conditions": [{"parameter": "f", "mode": "equals", "value": 1}]})"),
         "mode \"equals\" does not fit the float parameter"},
        {withTransition(R"({"from": "A", "to": "B", "conditions": [{"parameter": "t", "mode": "true"}]})"),
         "does not fit the trigger parameter"},
        {withTransition(R"({"from": "A", "to": "B", "conditions": [{"parameter": "i", "mode": "equals"}]})"),
         "missing \"value\""},
        {withTransition(
             R"({"from": "A", "to": "B", "conditions": [{"parameter": "i", "mode": "less", "value": 0.5}]})"),
         "value: expected int"},
        {withTransition(
             R"({"from": "A", "to": "B", "conditions": [{"parameter": "t", "mode": "trigger", "value": 1}]})"),
         "mode \"trigger\" takes no value"},
        {withTransition(R"({"from": "A", "to": "B", "conditions": [{"parameter": "b", "mode": "yes"}]})"),
         "mode: expected one of"},
    };
    // The cases are independent: a failure in one is recorded and the loop goes on, so one run
    // shows every message that is off.
    for (const auto& [definition, message] : cases) {
        try {
            AnimatorController::Define("soldier", nlohmann::json::parse(definition));
            // Reached only if Define did not throw, that is, if a bad definition was taken.
            ADD_FAILURE() << "accepted " << definition;
        } catch (const LoadError& e) {
            // Only a part of the message is compared, so its other wording may change without
            // breaking the case.
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos)
                << definition << " gave: " << e.what();
            // rfind with position 0 can match only at the very start, so this asks that the
            // message begin with the controller's kind and name.
            EXPECT_EQ(std::string(e.what()).rfind("controller soldier", 0), 0u) << e.what();
        }
    }
}
