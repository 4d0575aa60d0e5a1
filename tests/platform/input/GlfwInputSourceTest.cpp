/*
 * Checks how GLFW window events become touches, keys and cursor modes, frame by frame. The
 * coordinate conversion is tested as plain arithmetic with no window; the fixture's tests open a
 * real one and call the source's event handlers directly, as if GLFW had reported the events. What
 * they send is read back through the static Input calls after RunFrames has passed a frame. Cursor
 * state travels the other way, from Input to the window, and is read back from GLFW.
 */
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/GlfwInputSource.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Ui.h"
#include "support/DesktopFixture.h"

using namespace vantage;

TEST(GlfwInputSource, TurnsCursorPositionsIntoBottomLeftPixels) {
    struct Case {
        glm::dvec2 cursor;
        glm::ivec2 window;
        glm::ivec2 framebuffer;
        glm::vec2 point;
    };
    // The y axis is flipped within the window first, then both axes are scaled by framebuffer over
    // window: cursor (10, 20) in a 360 high window is (10, 340), and twice that, (20, 680), on a
    // 1280 by 720 framebuffer.
    const Case cases[] = {
        {{10, 20}, {640, 360}, {640, 360}, {10, 340}},
        {{0, 0}, {640, 360}, {640, 360}, {0, 360}},
        {{639.5, 359.5}, {640, 360}, {640, 360}, {639.5f, 0.5f}},
        // A screen with two pixels to the unit.
        {{10, 20}, {640, 360}, {1280, 720}, {20, 680}},
        // A locked cursor wanders past the window's edges.
        {{-50, 400}, {640, 360}, {640, 360}, {-50, -40}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GlfwInputSource::ToScreenPoint(c.cursor, c.window, c.framebuffer), c.point)
            << c.cursor.x << "," << c.cursor.y;
    }
}

namespace {
class GlfwInputTest : public test::DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be checked here
        // before a window is opened.
        if (IsSkipped()) {
            return;
        }
        OpenWindow();
        // Borrowed from the input system, not owned. The cast gives null if another kind of source
        // is installed, and the assertion then keeps the test body from running.
        source_ = dynamic_cast<GlfwInputSource*>(GetEngine().Get<InputSystem>().Source());
        ASSERT_NE(source_, nullptr);
    }

    // Puts the pointer there (window units, y down), as the window system reports it at the next frame.
    void MoveCursor(double x, double y) { glfwSetCursorPos(Runner().Window(), x, y); }

    GlfwInputSource* source_ = nullptr;
};

TEST_F(GlfwInputTest, TheMouseIsContactZeroWhileItsLeftButtonIsDown) {
    MoveCursor(100, 60);
    Runner().RunFrames(1);
    EXPECT_EQ(Input::GetTouchCount(), 0);

    // The right button is pressed in the same frame to show that it adds no contact: the count
    // below is 1, not 2.
    source_->OnMouseButton(GLFW_MOUSE_BUTTON_RIGHT, GLFW_PRESS);
    source_->OnMouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS);
    Runner().RunFrames(1);
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).id, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The cursor is 60 down from the top of a 360 high window, so 300 up from the bottom.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(100, 300));
    EXPECT_TRUE(Input::GetPointerButtonDown());

    // Several moves in one frame arrive as where the mouse ended up.
    source_->OnCursorMoved(120, 55);
    source_->OnCursorMoved(140, 40);
    Runner().RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(140, 320));
    // Measured from the last frame's position, not from the last event: (140, 320) minus (100,
    // 300).
    EXPECT_EQ(Input::GetTouch(0).delta, glm::vec2(40, 20));

    source_->OnMouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE);
    Runner().RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetPointerButtonUp());
    // With the button up, a moving mouse is no contact at all.
    MoveCursor(200, 200);
    Runner().RunFrames(1);
    EXPECT_EQ(Input::GetTouchCount(), 0);
}

TEST_F(GlfwInputTest, PressesReachTheUiAndFocusLossCancelsThem) {
    // An image over the lower-left quarter of the screen.
    GameObject& canvas = ActiveScene().CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& button = ActiveScene().CreateObject("Button", &canvas.GetTransform());
    auto& rect = button.AddComponent<RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeDelta({0, 0});
    button.AddComponent<Image>();

    // 300 down from the top is 60 up from the bottom, which puts the pointer on the image.
    MoveCursor(100, 300);
    source_->OnMouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS);
    Runner().RunFrames(1);
    EXPECT_TRUE(Ui::IsPointerOverUI(0));

    source_->OnFocusLost();
    Runner().RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // The release that follows elsewhere is no second end.
    source_->OnMouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE);
    Runner().RunFrames(1);
    EXPECT_EQ(Input::GetTouchCount(), 0);
}

TEST_F(GlfwInputTest, ReadsEscapeAndF11AndAppliesTheCursorState) {
    source_->OnKey(GLFW_KEY_ESCAPE, GLFW_PRESS);
    source_->OnKey(GLFW_KEY_A, GLFW_PRESS);
    Runner().RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    // The system's key repeat must not look like a new press: the key stays held, but GetKeyDown
    // is true for the first frame alone.
    source_->OnKey(GLFW_KEY_ESCAPE, GLFW_REPEAT);
    Runner().RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    source_->OnKey(GLFW_KEY_ESCAPE, GLFW_RELEASE);
    source_->OnKey(GLFW_KEY_F11, GLFW_PRESS);
    Runner().RunFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_TRUE(Input::GetKeyDown(Key::F11));

    GLFWwindow* window = Runner().Window();
    EXPECT_EQ(glfwGetInputMode(window, GLFW_CURSOR), GLFW_CURSOR_NORMAL);
    // No frame is run from here on, because cursor changes reach the window at once.
    Input::SetCursorVisible(false);
    EXPECT_EQ(glfwGetInputMode(window, GLFW_CURSOR), GLFW_CURSOR_HIDDEN);
    // Locking takes precedence over visibility. The hidden flag is kept meanwhile, so leaving the
    // lock for Confined shows up as HIDDEN again.
    Input::SetCursorLockState(CursorLockMode::Locked);
    EXPECT_EQ(glfwGetInputMode(window, GLFW_CURSOR), GLFW_CURSOR_DISABLED);
    Input::SetCursorLockState(CursorLockMode::Confined);
    EXPECT_EQ(glfwGetInputMode(window, GLFW_CURSOR), GLFW_CURSOR_HIDDEN);
    Input::SetCursorVisible(true);
    Input::SetCursorLockState(CursorLockMode::None);
    EXPECT_EQ(glfwGetInputMode(window, GLFW_CURSOR), GLFW_CURSOR_NORMAL);
}

}  // namespace
