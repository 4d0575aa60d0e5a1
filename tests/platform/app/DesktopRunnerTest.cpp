/*
 * Drives the desktop runner with a real GLFW window and checks how window events reach the engine:
 * framebuffer size into Screen, focus loss into a pause, a close request into the end of Run, and
 * the sound option into the audio output. The tests open the window through the fixture and, where
 * an event takes time to arrive, run frames until its effect shows. Tests that count pauses
 * install their subsystem before the window opens.
 */
#include <stdlib.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Subsystem.h"
#include "platform/input/GlfwInputSource.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/services/Screen.h"
#include "support/DesktopFixture.h"

using namespace vantage;

namespace {
// Counts the engine's pauses (a quit, or the window going to the background).
class PauseCounter : public Subsystem {
public:
    explicit PauseCounter(Engine&) {}
    void OnPause() override { ++pauses; }
    int pauses = 0;
};

class DesktopRunnerTest : public test::DesktopFixture {
protected:
    // Runs frames until `done` holds, for window-system happenings that take a moment.
    template <class F>
    bool FramesUntil(F&& done) {
        // The condition is tested before each frame, so one that already holds costs no frame. The
        // limit of 100 frames turns an event that never arrives into a failed test instead of a
        // hang.
        for (int i = 0; i < 100; ++i) {
            if (done()) {
                return true;
            }
            Runner().RunFrames(1);
        }
        // The hundredth frame may have brought the change after the last test in the loop.
        return done();
    }
};

TEST_F(DesktopRunnerTest, TheScreenFollowsTheWindowsFramebuffer) {
    OpenWindow();
    EXPECT_EQ(Screen::Width(), kWidth);
    EXPECT_EQ(Screen::Height(), kHeight);
    glfwSetWindowSize(Runner().Window(), 800, 450);
    EXPECT_TRUE(FramesUntil([] { return Screen::Width() == 800 && Screen::Height() == 450; }));
    EXPECT_EQ(Runner().FramebufferSize(), glm::ivec2(800, 450));
}

TEST_F(DesktopRunnerTest, LosingFocusPausesTheEngineUntilFocusReturns) {
    PauseCounter& counter = GetEngine().Install(std::make_unique<PauseCounter>(GetEngine()));
    OpenWindow();
    glfwFocusWindow(Runner().Window());
    // An assertion that stops the test: without focus to begin with, the loss provoked below could
    // not happen.
    ASSERT_TRUE(
        FramesUntil([&] { return glfwGetWindowAttrib(Runner().Window(), GLFW_FOCUSED) == GLFW_TRUE; }));
    auto* source = dynamic_cast<GlfwInputSource*>(GetEngine().Get<InputSystem>().Source());
    // Feeds a press in by hand and runs one frame, so that a touch is under way when the focus
    // goes; the Canceled phase checked below needs one.
    source->OnMouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS);
    Runner().RunFrames(1);

    // Another window takes the focus: the press is cancelled and the engine pauses once.
    GLFWwindow* other = glfwCreateWindow(100, 100, "other", nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    glfwFocusWindow(other);
    EXPECT_TRUE(FramesUntil([&] { return Runner().IsPaused(); }));
    EXPECT_EQ(counter.pauses, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);

    glfwFocusWindow(Runner().Window());
    EXPECT_TRUE(FramesUntil([&] { return !Runner().IsPaused(); }));
    // Still 1: getting the focus back resumes the engine without another pause.
    EXPECT_EQ(counter.pauses, 1);
    glfwDestroyWindow(other);
    glfwMakeContextCurrent(Runner().Window());
}

TEST_F(DesktopRunnerTest, RunEndsWhenAskedToCloseAndPausesForTheQuit) {
    PauseCounter& counter = GetEngine().Install(std::make_unique<PauseCounter>(GetEngine()));
    OpenWindow();
    // The request is made before Run starts, so Run has to notice it by itself and return.
    Runner().RequestClose();
    Runner().Run();
    EXPECT_EQ(counter.pauses, 1);
}

TEST_F(DesktopRunnerTest, OneWindowAtATimeAndScreenshotsThatCannotBeWritten) {
    OpenWindow();
    DesktopOptions options;
    options.sound = false;
    // The fixture's runner still holds its window, so constructing a second one must throw.
    EXPECT_THROW(DesktopRunner(GetEngine(), options), std::runtime_error);
    EXPECT_FALSE(Runner().SaveScreenshot(Content() / "no" / "such" / "folder" / "shot.png"));
    EXPECT_EQ(Harness().CountLog("screenshot: cannot write"), 1);
}

TEST_F(DesktopRunnerTest, SoundComesThroughOpenAlAndKeepsTheListenerVolume) {
    // OpenAL Soft picks its backend from this variable; "null" needs no sound hardware. It has to
    // be set before the window opens the device.
    setenv("ALSOFT_DRIVERS", "null", 1);
    // Set before the OpenAL output exists, so that reading it back shows the volume was carried
    // over.
    AudioListener::SetVolume(0.3f);
    DesktopOptions options = TestOptions();
    options.sound = true;
    OpenWindow(options);
    EXPECT_FLOAT_EQ(GetEngine().Get<AudioSystem>().ListenerVolume(), 0.3f);
    EXPECT_EQ(Harness().CountLog("audio:"), 0);
}

// The device opens on a thread of its own while the window is made; one that does not open still gives
// the silent output and the one warning, and the game plays on.
TEST_F(DesktopRunnerTest, WithoutAnOutputDeviceTheWindowPlaysSilentWithOneWarning) {
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    AudioListener::SetVolume(0.6f);
    DesktopOptions options = TestOptions();
    options.sound = true;
    OpenWindow(options);
    EXPECT_FLOAT_EQ(GetEngine().Get<AudioSystem>().ListenerVolume(), 0.6f);
    EXPECT_EQ(Harness().CountLog("audio: no output device (the default) opens; the game plays silent"), 1);
    // The shorter prefix also counts 1, so the warning above is the only audio line logged.
    EXPECT_EQ(Harness().CountLog("audio:"), 1);
    Runner().RunFrames(2);
}

}  // namespace
