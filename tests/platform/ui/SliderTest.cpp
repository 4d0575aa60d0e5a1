/*
 * Drives a Slider through its setters, through scripted pointer input and through the scene
 * loader's field parsers. The fixture builds canvas, track, fill and handle in code, wires the
 * slider by its registered field names and binds its change event to a probe. The tests then
 * compare the slider's value with the anchors of fill and handle and with the number of calls the
 * probe recorded.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CodeSceneParser.h"
#include "UiProbe.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Slider.h"
#include "support/SceneHarness.h"

using namespace vantage;

namespace {
// The settings panel's volume slider: 400 units wide, centred on a 1920x1080 screen (x 760..1160), its
// change bound to the sound button handler as the settings panel binds it.
class SliderTest : public ::testing::Test {
protected:
    // The order matters: the rects are created before their paths are parsed, and the probe exists
    // before the binding refers to it.
    SliderTest() {
        Scene& scene = harness.ActiveScene();
        probe = &scene.CreateObject("Game").AddComponent<UiProbe>();
        Transform& canvas = uitest::AddCanvas(scene, "Canvas").GetTransform();
        Image& track =
            uitest::AddImage(scene, "Volume", &canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40});
        // Anchors at both corners with no extra size make the fill cover the track; the slider
        // then shows its value by moving AnchorMax().x.
        fill = &uitest::AddRect(scene, "Fill", &track.GetTransform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        handle = &uitest::AddRect(scene, "Handle", &track.GetTransform(), {0, 0}, {0, 1}, {0, 0}, {20, 0});
        handle->GetGameObject().AddComponent<Image>();
        slider = &track.GetGameObject().AddComponent<Slider>();
        uitest::CodeSceneParser parser(scene);
        // FindField's parser turns the path into a setter, which is then applied to the slider, so
        // the references are set by field name as scene data would set them.
        TypeRegistry::Of<Slider>().FindField("FillRect")->parse("Canvas/Volume/Fill", parser)(slider, parser);
        TypeRegistry::Of<Slider>()
            .FindField("HandleRect")
            ->parse("Canvas/Volume/Handle", parser)(slider, parser);
        slider->OnValueChanged().Add(UiBinding(Ref<Component>(*probe), "OnCross"));
        harness.Step();
    }

    // Counts each recorded probe call; OnCross is the one operation bound here, so the count
    // equals the change notifications.
    int Changes() const { return static_cast<int>(probe->calls.size()); }

    test::SceneHarness harness;
    UiProbe* probe = nullptr;
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
};

TEST_F(SliderTest, SetValueKeepsTheLimitsAndCallsOncePerChange) {
    struct Case {
        float set;
        float value;
        int changes;
    };
    // Changes accumulate over the rows: 7 is clamped to 1 and counts, but 3 clamps to the same 1
    // and adds no call.
    const Case cases[] = {
        {0.5f, 0.5f, 1}, {0.5f, 0.5f, 1}, {7.0f, 1.0f, 2}, {3.0f, 1.0f, 2}, {-1.0f, 0.0f, 3}};
    for (const Case& c : cases) {
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.value) << c.set;
        EXPECT_EQ(Changes(), c.changes) << c.set;
    }
    // The silent setter still moves the fill; it just skips the event, so the count stays at 3.
    slider->SetValueWithoutNotify(0.8f);
    EXPECT_EQ(Changes(), 3);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.8f);

    slider->SetMaxValue(10.0f);
    slider->SetWholeNumbers(true);
    // 3.6 rounds to 4, and 4 on the range 0..10 is 0.4 normalized.
    slider->SetValue(3.6f);
    EXPECT_FLOAT_EQ(slider->Value(), 4.0f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.4f);
}

TEST_F(SliderTest, PressAndDragSetTheValueAcrossTheTrack) {
    ScriptedInputSource& script = harness.ScriptedInput();
    // Pointer x runs 860, 1060, 1560 over a track from 760 to 1160: 100/400 = 0.25, 300/400 =
    // 0.75, then past the end, so 1.
    script.Press({860, 540}).NextFrame().Drag({200, 30}).NextFrame().Drag({500, 0}).NextFrame().Release();
    harness.Step();
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(handle->AnchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(handle->AnchorMax().x, 0.25f);
    harness.Step();
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f) << "a drag off the track's height still slides";
    harness.Step();
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    harness.Step();
    EXPECT_EQ(Changes(), 3);

    slider->SetInteractable(false);
    // x 760 is the track's left end and would set 0 if the slider still took input.
    script.Press({760, 540}).NextFrame().Release();
    harness.Step(2);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
}

TEST_F(SliderTest, SceneValueOutsideTheLimitsReadsClamped) {
    uitest::CodeSceneParser parser(harness.ActiveScene());
    // The loader's path accepts 5 without an error, and Value() still reports the upper limit of
    // 1.
    TypeRegistry::Of<Slider>().FindField("Value")->parse(nlohmann::json(5.0), parser)(slider, parser);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
}

}  // namespace
