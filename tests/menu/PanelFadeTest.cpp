/*
 * Checks a panel that fades in when its object is activated, by opening and closing it and
 * stepping frames of fixed length. Activation sets the start of the fade at once, the frames carry
 * it on in real time, and deactivation puts the full opacity or the place back. Both tests
 * therefore close the panel halfway and open it again.
 */
#include <gtest/gtest.h>

#include "menu/PanelFade.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/SceneHarness.h"

using namespace vantage;
using namespace vantage::test;

TEST(PanelFade, OpensFromHiddenToEachGraphicsOwnOpacityInRealTime) {
    SceneHarness harness;
    Scene& scene = harness.ActiveScene();
    GameObject& panel = scene.CreateObject("Panel");
    Image& card = panel.AddComponent<Image>();
    // An opacity other than 1 tells a fade to the graphic's own value from a fade to 1: halfway
    // the card stands at 0.4, the caption at 0.5.
    card.SetColor({0.1f, 0.1f, 0.2f, 0.8f});
    GameObject& caption = scene.CreateObject("Caption", &panel.GetTransform());
    Text& text = caption.AddComponent<Text>();
    panel.AddComponent<PanelFade>().Duration = 0.2f;
    panel.SetActive(false);
    harness.Step();

    // Slowed to a stop, as the bullet camera or a pause slows the game.
    Time::SetTimeScale(0.0f);
    panel.SetActive(true);
    EXPECT_FLOAT_EQ(card.GetColor().a, 0.0f) << "hidden as it opens";
    // 6 frames of 1/60 s make 0.1 s, half of Duration.
    harness.Step(6, 1.0f / 60.0f);
    EXPECT_NEAR(card.GetColor().a, 0.4f, 0.01f)
        << "halfway after half the time, though the game stands still";
    EXPECT_NEAR(text.GetColor().a, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(card.GetColor().b, 0.2f) << "only the opacity fades";

    panel.SetActive(false);
    EXPECT_FLOAT_EQ(card.GetColor().a, 0.8f)
        << "closed halfway, it keeps its full opacity for the next opening";
    panel.SetActive(true);
    // 20 frames make 0.33 s, well past the 0.2 s fade.
    harness.Step(20, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(card.GetColor().a, 0.8f);
    EXPECT_FLOAT_EQ(text.GetColor().a, 1.0f);
}

TEST(PanelFade, ARisingPanelSlidesUpIntoItsPlaceWithinTheFade) {
    SceneHarness harness;
    Scene& scene = harness.ActiveScene();
    GameObject& panel = scene.CreateObject("Panel");
    RectTransform& rect = panel.AddComponent<RectTransform>();
    rect.SetAnchoredPosition({30.0f, 100.0f});
    panel.AddComponent<Image>();
    PanelFade& fade = panel.AddComponent<PanelFade>();
    fade.Duration = 0.2f;
    fade.Rise = 60.0f;
    panel.SetActive(false);
    harness.Step();

    panel.SetActive(true);
    // The place is y = 100 and Rise is 60, so the slide starts at 100 - 60 = 40.
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 40.0f) << "it starts the rise below its place";
    harness.Step(6, 1.0f / 60.0f);
    // An even slide would be at exactly 70 here, so the movement has to be faster at its start.
    EXPECT_GT(rect.AnchoredPosition().y, 40.0f + 30.0f) << "more than halfway up after half the time";
    EXPECT_LT(rect.AnchoredPosition().y, 100.0f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 30.0f) << "it rises straight up";

    panel.SetActive(false);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 100.0f) << "closed halfway, it is back in its place";
    panel.SetActive(true);
    harness.Step(20, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 100.0f);
}
