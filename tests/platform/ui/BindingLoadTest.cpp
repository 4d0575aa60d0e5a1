/*
 * Feeds JSON for a button's "OnClick" field through the registered field parser and then clicks
 * the button, so that a binding is tested from text to call. UiProbe records each operation it
 * receives together with its argument. Good bindings are judged by those records, bad ones by the
 * text of the LoadError they raise.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CodeSceneParser.h"
#include "UiProbe.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "support/SceneHarness.h"

using namespace vantage;
using nlohmann::json;

namespace {
// A button's "OnClick" field read as a scene file gives it, against a small scene built in code.
class BindingLoadTest : public ::testing::Test {
protected:
    // Builds two roots: "Game" with the probe, and "Canvas" with the button below it. The paths in
    // the bindings, such as "Canvas/Cross", refer to these names.
    BindingLoadTest() : parser(harness.ActiveScene()) {
        Scene& scene = harness.ActiveScene();
        probe = &scene.CreateObject("Game").AddComponent<UiProbe>();
        Transform& canvas = uitest::AddCanvas(scene, "Canvas").GetTransform();
        button = &scene.CreateObject("Cross", &canvas).AddComponent<Button>();
    }

    // Loads the bindings into the button and clicks it.
    std::vector<std::string> LoadAndClick(const json& bindings) {
        const FieldInfo* field = TypeRegistry::Of<Button>().FindField("OnClick");
        // Works in two stages: parsing checks the JSON and returns a function, and calling that
        // function writes the bindings into the button.
        field->parse(bindings, parser)(button, parser);
        probe->calls.clear();
        button->Click();
        return probe->calls;
    }
    // Wraps one binding in a list, loads it and returns the error text. A binding that loads
    // without error gives "accepted", which matches no expected problem and so fails the case.
    std::string LoadError(const json& binding) {
        try {
            LoadAndClick(json::array({binding}));
        } catch (const vantage::LoadError& e) {
            return e.what();
        }
        return "accepted";
    }

    // Must come before the parser, which is constructed from this harness's scene.
    test::SceneHarness harness;
    uitest::CodeSceneParser parser;
    UiProbe* probe = nullptr;
    Button* button = nullptr;
};

TEST_F(BindingLoadTest, CallsTheBoundOperationsWithTheirArguments) {
    const json bindings = json::parse(R"([
        {"target": "Game#UiProbe", "operation": "OnCross"},
        {"target": "Game#UiProbe", "operation": "Edge", "arg": true},
        {"target": "Game#UiProbe", "operation": "Count", "arg": 3},
        {"target": "Game#UiProbe", "operation": "Level", "arg": 2},
        {"target": "Game#UiProbe", "operation": "Named", "arg": "shop"},
        {"target": "Game#UiProbe", "operation": "Pick", "arg": "Canvas/Cross"}
    ])");
    // The whole number 2 is accepted for the float operation Level, and the path given to Pick
    // arrives as the object itself, recorded by its name.
    EXPECT_EQ(LoadAndClick(bindings),
              (std::vector<std::string>{"OnCross", "Edge true", "Count 3", "Level 2.000000", "Named shop",
                                        "Pick Cross"}));
}

TEST_F(BindingLoadTest, RefusesBindingsThatDoNotFit) {
    struct Case {
        const char* binding;
        // Only a part of the message; the rest may change without breaking the case.
        const char* problem;
    };
    const Case cases[] = {
        {R"({"target": "Game#UiProbe", "operation": "OnClickShop"})",
         "UiProbe has no operation \"OnClickShop\""},
        {R"({"target": "Game#UiProbe", "operation": "oncross"})", "has no operation \"oncross\""},
        {R"({"target": "Game#UiProbe", "operation": "Edge", "arg": "yes"})",
         "argument of Edge: expected bool"},
        {R"({"target": "Game#UiProbe", "operation": "Count", "arg": 1.5})",
         "argument of Count: expected int"},
        {R"({"target": "Game#UiProbe", "operation": "Named", "arg": 4})",
         "argument of Named: expected string"},
        {R"({"target": "Game#UiProbe", "operation": "Pick", "arg": "Nowhere"})", "no object Nowhere"},
        {R"({"target": "Game#UiProbe", "operation": "OnCross", "arg": true})", "OnCross takes no argument"},
        {R"({"target": "Game#UiProbe", "operation": "Edge"})", "Edge takes a bool argument"},
        {R"({"target": "Game", "operation": "OnCross"})", "names no component"},
        {R"({"target": "Game#Button", "operation": "OnCross"})", "Game has no component Button"},
        {R"({"target": "Nowhere#UiProbe", "operation": "OnCross"})", "no object Nowhere"},
        {R"({"target": "Game#UiProbe"})", "needs a \"target\" and an \"operation\""},
        {R"({"target": "Game#UiProbe", "operation": 4})", "expected operation name"},
        {R"({"target": "Game#UiProbe", "operation": "OnCross", "when": "up"})", "unknown field when"},
        {R"("OnCross")", "expected UI binding"},
    };
    for (const Case& c : cases) {
        const std::string error = LoadError(json::parse(c.binding));
        EXPECT_NE(error.find(c.problem), std::string::npos) << c.binding << ": " << error;
        // The list holds a single binding, so its index is 0 in every message.
        EXPECT_NE(error.find("element 0"), std::string::npos) << "names the list element: " << error;
    }
}

}  // namespace
