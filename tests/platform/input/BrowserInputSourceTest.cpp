#include <gtest/gtest.h>

#include <vector>

#include "platform/input/BrowserInputSource.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "support/SceneHarness.h"

using namespace vantage;
using Phase = BrowserInputSource::Phase;

namespace {
class BrowserInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto source = std::make_unique<BrowserInputSource>();
        source_ = source.get();
        harness.GetEngine().Get<InputSystem>().SetSource(std::move(source));
        // A phone held sideways: 844 x 390 CSS pixels, three device pixels to each.
        source_->SetCanvas({844, 390}, {2532, 1170});
    }

    std::vector<Touch> Touches() {
        std::vector<Touch> touches;
        for (int i = 0; i < Input::GetTouchCount(); ++i) {
            touches.push_back(Input::GetTouch(i));
        }
        return touches;
    }

    test::SceneHarness harness;
    BrowserInputSource* source_ = nullptr;
};

TEST(BrowserInputSource, TurnsPagePointsIntoBottomLeftDevicePixels) {
    struct Case {
        glm::vec2 css;
        glm::vec2 pixels;
        glm::vec2 cssPoint;
        glm::vec2 screen;
    };
    const Case cases[] = {
        {{844, 390}, {2532, 1170}, {0, 0}, {0, 1170}},
        {{844, 390}, {2532, 1170}, {844, 390}, {2532, 0}},
        // Fractions of a CSS pixel are whole device pixels on a phone, and they are kept.
        {{844, 390}, {2532, 1170}, {100.5f, 10.25f}, {301.5f, 1139.25f}},
        {{640, 360}, {1280, 720}, {10, 20}, {20, 680}},
        // A canvas not laid out yet counts as one pixel, not as a division by zero.
        {{0, 0}, {0, 0}, {0, 0}, {0, 1}},
    };
    for (const Case& c : cases) {
        BrowserInputSource source;
        source.SetCanvas(c.css, c.pixels);
        EXPECT_EQ(source.ScreenPoint(c.cssPoint), c.screen) << c.cssPoint.x << "," << c.cssPoint.y;
    }
}

TEST_F(BrowserInputTest, EveryFingerIsAContactOfItsOwnWithPhasesAndDeltas) {
    source_->OnTouch(Phase::Down, 7, {100, 200});
    source_->OnTouch(Phase::Down, 9, {700, 300});
    harness.Step();
    auto touches = Touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(touches[0].position, glm::vec2(300, 570));
    EXPECT_EQ(touches[1].phase, TouchPhase::Began);
    EXPECT_NE(touches[0].id, touches[1].id);
    EXPECT_NE(touches[0].id, 0) << "contact 0 is the mouse";
    EXPECT_TRUE(Input::GetPointerButtonDown()) << "the first finger is the pointer";

    // Several moves of a finger in one frame: where it ends up counts.
    source_->OnTouch(Phase::Move, 7, {105, 200});
    source_->OnTouch(Phase::Move, 7, {110, 198});
    source_->OnTouch(Phase::Up, 9, {700, 300});
    harness.Step();
    touches = Touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(touches[0].delta, glm::vec2(30, 6));
    EXPECT_EQ(touches[1].phase, TouchPhase::Ended);

    // An end of a finger the page never saw go down changes nothing.
    source_->OnTouch(Phase::Up, 42, {1, 1});
    harness.Step();
    touches = Touches();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Stationary);
}

TEST_F(BrowserInputTest, AReusedBrowserIdentifierIsANewContact) {
    source_->OnTouch(Phase::Down, 1, {10, 10});
    harness.Step();
    const int first = Touches().at(0).id;
    // Lifted and put down again within one frame: the browser gives the new finger the same identifier.
    source_->OnTouch(Phase::Up, 1, {10, 10});
    source_->OnTouch(Phase::Down, 1, {400, 100});
    harness.Step();
    const auto touches = Touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].id, first);
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended) << "the tap's end is not lost";
    EXPECT_NE(touches[1].id, first);
    EXPECT_EQ(touches[1].phase, TouchPhase::Began);
    EXPECT_EQ(touches[1].position, glm::vec2(1200, 870));
}

TEST_F(BrowserInputTest, AHiddenPageCancelsWhatIsHeld) {
    source_->OnTouch(Phase::Down, 3, {200, 100});
    source_->OnMouseButton(true, {50, 50});
    source_->OnKey(Key::Escape, true);
    source_->OnKey(Key::Escape, true);  // a held key repeats
    harness.Step();
    ASSERT_EQ(Touches().size(), 2u);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));

    source_->CancelAll();
    harness.Step();
    for (const Touch& touch : Touches()) {
        EXPECT_EQ(touch.phase, TouchPhase::Canceled) << touch.id;
    }
    EXPECT_EQ(Touches().at(0).position, glm::vec2(600, 870)) << "cancelled where the finger was";
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    harness.Step();
    EXPECT_EQ(Input::GetTouchCount(), 0);
    EXPECT_FALSE(Input::GetKey(Key::Escape));
}

}  // namespace
