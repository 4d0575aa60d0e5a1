/*
 * Drives scripted touches through a small set of mission controls and checks which of them
 * respond. A press goes to the topmost element under the point, and that element also gets the
 * release, wherever the finger is lifted. The controls are bound to one UiProbe, whose list of
 * calls is the result most tests compare. Scripted input is consumed frame by frame, so each test
 * must step the harness once for every frame it has queued.
 */
#include <gtest/gtest.h>

#include "UiProbe.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "support/SceneHarness.h"

using namespace vantage;
using Calls = std::vector<std::string>;

namespace {
// The mission's touch controls on a 1920x1080 screen (canvas units are pixels): the aim area over the
// whole screen, the left edge zone (x 0..150) above it, and the cross button (x 1670..1870, y 830..1030)
// with its label on top.
class EventRoutingTest : public ::testing::Test {
public:
    // Centre of the cross: 1920 - 150 and 1080 - 150.
    static constexpr glm::vec2 kCross{1770, 930};
    // A point where only the aim area lies.
    static constexpr glm::vec2 kOpen{900, 500};
    static constexpr glm::vec2 kEdge{50, 500};

    // Creation order matters: later siblings lie on top, so the aim area comes first and the edge
    // zone and the cross after it.
    EventRoutingTest() {
        Scene& scene = harness.ActiveScene();
        probe = &scene.CreateObject("Game").AddComponent<UiProbe>();
        canvas = &uitest::AddCanvas(scene, "Canvas");
        Transform* root = &canvas->GetTransform();

        aimArea = &uitest::AddImage(scene, "AimArea", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        auto& aim = aimArea->GetGameObject().AddComponent<EventTrigger>();
        aim.PointerDown().Add(UiBinding(Ref<Component>(*probe), "AimDown"));
        aim.PointerUp().Add(UiBinding(Ref<Component>(*probe), "OnReleaseTap"));

        // Anchored to the whole left edge; centred at x 75 with width 150 it covers x 0..150, and
        // its height follows the canvas.
        auto& edgeImage = uitest::AddImage(scene, "LeftEdge", root, {0, 0}, {0, 1}, {75, 0}, {150, 0});
        auto& edge = edgeImage.GetGameObject().AddComponent<EventTrigger>();
        edge.PointerDown().Add(UiBinding(Ref<Component>(*probe), "Edge", true));
        edge.PointerUp().Add(UiBinding(Ref<Component>(*probe), "Edge", false));

        crossImage = &uitest::AddImage(scene, "Cross", root, {1, 1}, {1, 1}, {-150, -150}, {200, 200});
        cross = &crossImage->GetGameObject().AddComponent<Button>();
        cross->OnClick().Add(UiBinding(Ref<Component>(*probe), "OnCross"));
        // Stretched over the cross and drawn above it, so a press on the cross meets the label
        // first and has to find its way up to the button.
        auto& labelRect =
            uitest::AddRect(scene, "Label", &crossImage->GetTransform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        label = &labelRect.GetGameObject().AddComponent<Text>();
        label->SetText("X");
        harness.Step();
    }

    ScriptedInputSource& Script() { return harness.ScriptedInput(); }
    // Presses at one point, optionally moves, releases; returns what the controls called.
    Calls Tap(glm::vec2 at, glm::vec2 releaseAt) {
        probe->calls.clear();
        // Three frames of input: press, move, release. They match the three steps below.
        Script().Press(at).NextFrame().MoveTo(releaseAt).NextFrame().Release();
        harness.Step(3);
        return probe->calls;
    }

    test::SceneHarness harness;
    UiProbe* probe = nullptr;
    Canvas* canvas = nullptr;
    Image* aimArea = nullptr;
    Image* crossImage = nullptr;
    Button* cross = nullptr;
    Text* label = nullptr;
};

TEST_F(EventRoutingTest, ButtonOverTheAimAreaTakesThePress) {
    Script().Press(kCross);
    harness.Step();
    EXPECT_TRUE(probe->calls.empty()) << "a button acts on release";
    Script().Release();
    harness.Step();
    EXPECT_EQ(probe->calls, Calls{"OnCross"});
}

TEST_F(EventRoutingTest, ReleaseGoesToTheElementThatGotTheDown) {
    EXPECT_EQ(Tap(kOpen, kCross), (Calls{"AimDown", "OnReleaseTap"})) << "lifted over the cross: no click";
    // The cross keeps the touch it was pressed with, so the aim area gets nothing even though the
    // finger ends above it.
    EXPECT_EQ(Tap(kCross, kOpen), Calls{}) << "slid off the cross: neither a click nor an aim";
    probe->calls.clear();
    Script()
        .Press(kCross)
        .NextFrame()
        .MoveTo(kOpen)
        .NextFrame()
        .MoveTo(kCross + glm::vec2(40, 0))
        .NextFrame()
        .Release();
    // Four frames are queued: press, move off, move back, release. Only the position at release
    // decides whether the button clicks.
    harness.Step(4);
    EXPECT_EQ(probe->calls, Calls{"OnCross"}) << "slid off and back on";
}

TEST_F(EventRoutingTest, EdgeZoneIsHeldAlongsideAnAimingFinger) {
    // Contacts 1 and 2 overlap. Lifting 1 while 2 is still down must end only the edge hold, which
    // is why "Edge false" comes before "OnReleaseTap".
    Script().Press(kEdge, 1).NextFrame().Press(kOpen, 2).NextFrame().Release(1).NextFrame().Release(2);
    harness.Step(4);
    EXPECT_EQ(probe->calls, (Calls{"Edge true", "AimDown", "Edge false", "OnReleaseTap"}));

    probe->calls.clear();
    // The touch slides onto the aim area and is then cancelled, yet the edge zone still gets its
    // release and the aim area hears nothing.
    Script().Press(kEdge, 1).NextFrame().MoveTo(kOpen, 1).NextFrame().Cancel(1);
    harness.Step(3);
    EXPECT_EQ(probe->calls, (Calls{"Edge true", "Edge false"}))
        << "a cancelled or slid-off touch still lets go";
}

TEST_F(EventRoutingTest, WhatAPressOnTheCrossReaches) {
    struct Case {
        const char* name;
        // Applied to the shared fixture just before the tap; a plain function pointer suffices
        // because the lambdas capture nothing.
        void (*change)(EventRoutingTest&);
        Calls calls;
    };
    const Case cases[] = {
        {"as built", [](EventRoutingTest&) {}, {"OnCross"}},
        {"cross hidden",
         [](EventRoutingTest& t) { t.cross->GetGameObject().SetActive(false); },
         {"AimDown", "OnReleaseTap"}},
        {"no graphic of the cross takes presses",
         [](EventRoutingTest& t) {
             // Both graphics have to be switched off, since a press on either one reaches the
             // button.
             t.crossImage->SetRaycastTarget(false);
             t.label->SetRaycastTarget(false);
         },
         {"AimDown", "OnReleaseTap"}},
        {"the label alone takes it up to its button",
         [](EventRoutingTest& t) { t.crossImage->SetEnabled(false); },
         {"OnCross"}},
        {"button not interactable still covers the aim area",
         [](EventRoutingTest& t) { t.cross->SetInteractable(false); },
         {}},
        {"button disabled still covers the aim area",
         [](EventRoutingTest& t) { t.cross->SetEnabled(false); },
         {}},
        {"canvas disabled", [](EventRoutingTest& t) { t.canvas->SetEnabled(false); }, {}},
    };
    for (const Case& c : cases) {
        c.change(*this);
        EXPECT_EQ(Tap(kCross, kCross), c.calls) << c.name;
        // All cases share one fixture, so each switch a case may have changed is set back here
        // before the next one runs.
        crossImage->SetRaycastTarget(true);
        crossImage->SetEnabled(true);
        label->SetRaycastTarget(true);
        cross->SetInteractable(true);
        cross->SetEnabled(true);
        cross->GetGameObject().SetActive(true);
        canvas->SetEnabled(true);
    }
}

TEST_F(EventRoutingTest, CanvasSortOrderThenHierarchyOrderDecideWhatIsOnTop) {
    Scene& scene = harness.ActiveScene();
    // Sort order 5 puts the popup above the mission canvas, whatever their places in the
    // hierarchy.
    Canvas& popup = uitest::AddCanvas(scene, "Popup", 5);
    auto& cover = uitest::AddImage(scene, "Cover", &popup.GetTransform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    cover.GetGameObject().AddComponent<EventTrigger>().PointerDown().Add(
        UiBinding(Ref<Component>(*probe), "Count", 5));
    // The mission canvas now comes after the popup in the hierarchy.
    canvas->GetTransform().SetParent(&scene.CreateObject("Later").GetTransform());
    harness.Step();

    struct Case {
        int popupOrder;
        Calls calls;
    };
    // At 5 the popup wins and at -1 it loses. At 0 the two tie, and the mission canvas wins
    // because it now comes later.
    const Case cases[] = {
        {5, {"Count 5"}},
        {-1, {"AimDown", "OnReleaseTap"}},
        {0, {"AimDown", "OnReleaseTap"}},
    };
    for (const Case& c : cases) {
        popup.SetSortOrder(c.popupOrder);
        EXPECT_EQ(Tap(kOpen, kOpen), c.calls) << "popup order " << c.popupOrder;
    }
    // The popup still has order 0 from the last case; moving it below a newer root makes it the
    // later one and turns the tie around.
    popup.GetTransform().SetParent(&scene.CreateObject("Last").GetTransform());
    EXPECT_EQ(Tap(kOpen, kOpen), Calls{"Count 5"}) << "at equal order the later canvas is on top";
}

TEST_F(EventRoutingTest, TellsWhetherAContactIsOverTheUi) {
    // Two contacts go down in the same frame, so one step is enough.
    Script().Press(kCross, 7).Press(kOpen, 8);
    harness.Step();
    EXPECT_TRUE(Ui::IsPointerOverUI(7));
    EXPECT_TRUE(Ui::IsPointerOverUI(8));
    EXPECT_FALSE(Ui::IsPointerOverUI(9)) << "no such contact";
    aimArea->GetGameObject().SetActive(false);
    // Asked without another step: the answer follows the change to the scene at once, not the
    // state at the time of the press.
    EXPECT_FALSE(Ui::IsPointerOverUI(8)) << "nothing left under the open screen";
    EXPECT_TRUE(Ui::IsPointerOverUI(7));
}

TEST_F(EventRoutingTest, FaultingBindingEndsAloneAndTheRestRun) {
    Scene& scene = harness.ActiveScene();
    UiProbe& doomed = scene.CreateObject("Doomed").AddComponent<UiProbe>();
    // Drops the fixture's own binding so that the good one can be added last, behind two that
    // fail.
    cross->OnClick().Clear();
    cross->OnClick().Add(UiBinding(Ref<Component>(*probe), "Faulty"));
    cross->OnClick().Add(UiBinding(Ref<Component>(doomed), "OnCross"));
    cross->OnClick().Add(UiBinding(Ref<Component>(*probe), "OnCross"));
    harness.GetEngine().Destroy(doomed.GetGameObject());
    harness.Step();

    // The faulty binding and the one with a destroyed target each log a fault, and the third still
    // runs.
    EXPECT_EQ(Tap(kCross, kCross), Calls{"OnCross"});
    EXPECT_EQ(harness.CountLog("fault in Game (UiProbe) operation Faulty bound to Canvas/Cross"), 1);
    EXPECT_EQ(harness.CountLog("fault in Canvas/Cross (Button) operation OnCross"), 1)
        << "the target is gone";
}

TEST_F(EventRoutingTest, AHeldButtonShowsThePressAndIsItselfAgainOnRelease) {
    cross->SetPressFeedback(true);
    // A colour that is neither white nor opaque, so that restoring fixed defaults instead of the
    // earlier colour would show.
    crossImage->SetColor({0.5f, 0.4f, 0.3f, 0.9f});
    auto& rect = *crossImage->GetGameObject().GetComponent<RectTransform>();
    // Both ways of ending a press must restore size and colour exactly, whether or not the button
    // clicks.
    for (const glm::vec2 releaseAt : {kCross, kOpen}) {
        SCOPED_TRACE(releaseAt == kCross ? "released over it" : "slid off it");
        Script().Press(kCross);
        harness.Step();
        EXPECT_LT(rect.SizeDelta().x, 200.0f) << "smaller while held";
        EXPECT_LT(crossImage->GetColor().r, 0.5f) << "darker while held";
        EXPECT_FLOAT_EQ(crossImage->GetColor().a, 0.9f) << "as opaque as before";
        Script().MoveTo(releaseAt).NextFrame().Release();
        harness.Step(2);
        EXPECT_EQ(rect.SizeDelta(), glm::vec2(200.0f, 200.0f));
        EXPECT_EQ(crossImage->GetColor(), (Color{0.5f, 0.4f, 0.3f, 0.9f}));
    }

    Script().Press(kCross);
    harness.Step();
    // No step follows: the unpressed look and the cleared hold must be there as soon as the object
    // is deactivated.
    crossImage->GetGameObject().SetActive(false);
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(200.0f, 200.0f))
        << "hidden while held, it shows unpressed next time";
    EXPECT_FALSE(cross->Held());
}

}  // namespace
