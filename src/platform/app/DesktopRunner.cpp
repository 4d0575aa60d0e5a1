/*
 * Runs the engine in a GLFW window: opens the window and its OpenGL context, puts a renderer, an
 * input source and sound into the engine, and drives frames until the window is to close. GLFW's
 * callbacks are plain functions, so they find their runner through the window's user pointer and
 * pass events on to Screen, the input source or SetPaused. Events come in during the polling that
 * opens a frame, or the waiting Run does while paused. GLFW's start and end are global to the
 * process, so `running` allows one runner at a time.
 */
#include "platform/app/DesktopRunner.h"

#include <algorithm>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include <glm/common.hpp>

#include "platform/render/gl/GlApi.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "platform/app/DeviceSound.h"
#include "platform/app/X11ScreenSaver.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/OpenAlBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/GlfwInputSource.h"
#include "platform/input/InputSystem.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/ImageFile.h"
#include "platform/services/Screen.h"

namespace vantage {

namespace {
// Comfortably inside the shortest screen-saver delay a desktop offers (one minute).
constexpr double kKeepAwakeSeconds = 30.0;

bool running = false;
// GLFW calls signal failure by their return value alone; the reason comes through the error
// callback and waits here for the constructor's exceptions.
std::string lastGlfwError;

// Copies the text, because GLFW keeps the description valid only until the callback returns.
void OnGlfwError(int, const char* description) {
    lastGlfwError = description != nullptr ? description : "unknown";
}

// Works once the constructor has set the user pointer, which it does before it installs any window
// callback.
DesktopRunner& RunnerOf(GLFWwindow* window) {
    return *static_cast<DesktopRunner*>(glfwGetWindowUserPointer(window));
}

// glGetString may return null, which must not be appended to a std::string.
const char* GlString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text != nullptr ? text : "?";
}
}  // namespace

DesktopRunner::DesktopRunner(Engine& engine, const DesktopOptions& options)
    : engine_(engine), options_(options) {
    if (running) {
        throw std::runtime_error("a desktop window is open already");
    }
    // The sound device opens on a thread of its own while GLFW makes the window (10-15 ms of the start,
    // on a second core). The thread calls OpenAL alone and logs nothing; its backend comes back through
    // the future, whose destructor waits for it when the window fails.
    std::future<std::unique_ptr<AudioBackend>> device;
    if (options.sound) {
        try {
            device = std::async(std::launch::async, [] { return OpenAlBackend::TryOpen(); });
        } catch (const std::system_error&) {
            // No thread to be had: the device opens below, on this one.
        }
    }
    // GLFW allows this before glfwInit, and it has to come first for a failing glfwInit to leave
    // its reason behind.
    glfwSetErrorCallback(OnGlfwError);
    if (glfwInit() == GLFW_FALSE) {
        throw std::runtime_error("the window system cannot start: " + lastGlfwError);
    }
    glfwDefaultWindowHints();
    if (options.openGlEs) {
        glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    } else {
        glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_API);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
        glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
        glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    }
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_SAMPLES, std::max(options.samples, 0));
    // GLFW accepts no window side below 1, so zero or negative options are raised to it.
    window_ = glfwCreateWindow(std::max(options.width, 1), std::max(options.height, 1), options.title.c_str(),
                               nullptr, nullptr);
    if (window_ == nullptr) {
        // Copied first, since an error reported during glfwTerminate would overwrite
        // lastGlfwError.
        const std::string why = lastGlfwError;
        glfwTerminate();
        throw std::runtime_error("no window with an OpenGL " +
                                 std::string(options.openGlEs ? "ES 3.0" : "3.3") + " context opens: " + why);
    }
    // Set only now that the window exists, so the failures above leave the way open for another
    // attempt.
    running = true;
    glfwSetWindowUserPointer(window_, this);
    // The swap interval, the GL strings in the log line and the renderer all need a current
    // context, so this precedes them.
    glfwMakeContextCurrent(window_);
    glfwSwapInterval(options.vsync ? 1 : 0);
    Log::Info(std::string("desktop: OpenGL ") + GlString(GL_VERSION) + " on " + GlString(GL_RENDERER));

    try {
        renderer_ = &engine_.Install(std::make_unique<GlRenderer>(
            engine_, options.openGlEs ? ShaderDialect::GlslEs300 : ShaderDialect::Glsl330,
            options.programFolder));
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the window, GLFW
        // and the flag are put back by hand.
        glfwDestroyWindow(window_);
        glfwTerminate();
        running = false;
        throw;
    }
    auto input = std::make_unique<GlfwInputSource>(window_);
    // Taken before ownership moves to the input system. From then on input_ serves to tell whether
    // the window's own source is still the installed one.
    input_ = input.get();
    engine_.Get<InputSystem>().SetSource(std::move(input));
    if (options.sound) {
        // get() waits if the thread is still busy. The future is invalid only if no thread could
        // be started.
        InstallDeviceSound(engine_,
                           device.valid() ? OpenAlBackend::OrSilent(device.get()) : OpenAlBackend::Open());
    }

    glfwSetFramebufferSizeCallback(window_, OnFramebufferSize);
    glfwSetWindowFocusCallback(window_, OnFocus);
    glfwSetWindowIconifyCallback(window_, OnIconify);
    glfwSetKeyCallback(window_, OnKey);
    glfwSetMouseButtonCallback(window_, OnMouseButton);
    glfwSetCursorPosCallback(window_, OnCursorMoved);
    // The size callback reports changes, not the size the window opened with, so that one is
    // passed on here.
    SyncScreen();
    // SetFullscreen notes the window's place and size before it switches, so leaving fullscreen
    // later returns to the windowed size the game started with.
    if (options.fullscreen) {
        SetFullscreen(true);
    }
    lastFrame_ = glfwGetTime();
}

DesktopRunner::~DesktopRunner() {
    // The context goes with the window, so the renderer has to let go of it before
    // glfwDestroyWindow.
    renderer_->ReleaseContext();
    InputSystem& input = engine_.Get<InputSystem>();
    // Only the runner's own source is taken out, as it was built on the window about to be
    // destroyed; one the game put in stays.
    if (input.Source() == input_) {
        input.SetSource(nullptr);
    }
    glfwDestroyWindow(window_);
    glfwTerminate();
    running = false;
}

GlfwInputSource* DesktopRunner::Input() const {
    // Game code may have put in a source of its own; the window's happenings then go nowhere.
    InputSystem* input = engine_.Find<InputSystem>();
    // input_ is compared, not followed: once another source has been set, the object it points to
    // may be gone.
    return input != nullptr && input->Source() == input_ ? input_ : nullptr;
}

void DesktopRunner::Run() {
    lastFrame_ = glfwGetTime();
    while (glfwWindowShouldClose(window_) == GLFW_FALSE) {
        if (paused_) {
            // Sleeps until an event arrives instead of spinning. The focus or iconify callback
            // that ends the pause runs inside this call.
            glfwWaitEvents();
            // The time spent away is no frame time.
            lastFrame_ = glfwGetTime();
            continue;
        }
        Frame();
    }
    engine_.Pause();
}

// Looks at neither paused_ nor the close flag, so it runs exactly `count` frames even out of
// focus, and none for zero or less.
void DesktopRunner::RunFrames(int count) {
    lastFrame_ = glfwGetTime();
    for (int i = 0; i < count; ++i) {
        Frame();
    }
}

// The engine advances by the caller's step, not by measured time: with 1/60 it moves on by that
// much however long the frame really takes.
void DesktopRunner::StepFrame(float seconds) {
    glfwPollEvents();
    engine_.Frame(seconds);
    glfwSwapBuffers(window_);
    lastFrame_ = glfwGetTime();
    KeepAwake(lastFrame_);
}

void DesktopRunner::Frame() {
    glfwPollEvents();
    const double now = glfwGetTime();
    const auto elapsed = static_cast<float>(now - lastFrame_);
    // Stored before the engine runs, so the time spent in the step and in the swap counts towards
    // the next frame. Polls at 10.000 and 10.016 s give an elapsed time of 0.016.
    lastFrame_ = now;
    engine_.Frame(elapsed);
    glfwSwapBuffers(window_);
    KeepAwake(now);
}

void DesktopRunner::KeepAwake(double now) {
    // GLFW has no call to hold the screen saver off, so while the game asks the screen never to sleep the
    // X server is told, every half minute, that there was input.
    if (Screen::SleepTimeout() != Screen::kNeverSleep || now - lastKeepAwake_ < kKeepAwakeSeconds) {
        return;
    }
    lastKeepAwake_ = now;
    ResetX11ScreenSaver();
}

// Minimising can bring both an iconify and a focus event; the comparison lets only the first of
// them pause the engine. Resuming needs no engine call here, as Run simply steps frames again.
void DesktopRunner::SetPaused(bool paused) {
    if (paused == paused_ || !options_.pauseWhenUnfocused) {
        return;
    }
    paused_ = paused;
    if (paused_) {
        engine_.Pause();
    }
}

bool DesktopRunner::SaveScreenshot(const std::filesystem::path& path) {
    // A swap leaves the back buffer undefined, so the picture is drawn afresh and read before the
    // next swap.
    renderer_->Render();
    const glm::ivec2 size = FramebufferSize();
    ImagePixels image{size.x, size.y, {}};
    image.rgba.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // What blending left in the alpha channel is no part of the picture.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 255;
    }
    std::string error;
    if (!ImageFile::WritePng(path, image, error)) {
        Log::Warning("screenshot: " + error);
        return false;
    }
    return true;
}

// Never less than 1 each way, even when GLFW reports 0 for a minimised window.
glm::ivec2 DesktopRunner::FramebufferSize() const {
    glm::ivec2 size(1);
    glfwGetFramebufferSize(window_, &size.x, &size.y);
    return glm::max(size, glm::ivec2(1));
}

// GLFW names a monitor only for a fullscreen window, so the window itself is the record and no
// separate flag can disagree with it.
bool DesktopRunner::IsFullscreen() const {
    return glfwGetWindowMonitor(window_) != nullptr;
}

void DesktopRunner::SetFullscreen(bool fullscreen) {
    if (fullscreen == IsFullscreen()) {
        return;
    }
    if (!fullscreen) {
        glfwSetWindowMonitor(window_, nullptr, windowedPosition_.x, windowedPosition_.y, windowedSize_.x,
                             windowedSize_.y, GLFW_DONT_CARE);
        SyncScreen();
        return;
    }
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
    if (mode == nullptr) {
        Log::Warning("desktop: no monitor to go fullscreen on");
        return;
    }
    // Has to be read before the switch, which replaces both; the way back to windowed restores
    // them.
    glfwGetWindowPos(window_, &windowedPosition_.x, &windowedPosition_.y);
    glfwGetWindowSize(window_, &windowedSize_.x, &windowedSize_.y);
    // Asks for the mode the monitor is already in, so its resolution stays as it was.
    glfwSetWindowMonitor(window_, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
    SyncScreen();
}

void DesktopRunner::SyncScreen() {
    // GLFW reports no size change for a switch it made itself on some window systems (X11 without a
    // window manager), so the size is read back here too.
    engine_.Get<Screen>().Resize(glm::vec2(FramebufferSize()));
}

// Only sets a flag, which Run reads between frames, so the frame under way is still finished.
void DesktopRunner::RequestClose() {
    glfwSetWindowShouldClose(window_, GLFW_TRUE);
}

void DesktopRunner::OnFramebufferSize(GLFWwindow* window, int width, int height) {
    RunnerOf(window).engine_.Get<Screen>().Resize({static_cast<float>(width), static_cast<float>(height)});
}

void DesktopRunner::OnFocus(GLFWwindow* window, int focused) {
    DesktopRunner& runner = RunnerOf(window);
    if (focused == GLFW_FALSE) {
        // The source hears of the loss even with pauseWhenUnfocused off, since only SetPaused
        // looks at that option.
        if (GlfwInputSource* input = runner.Input()) {
            input->OnFocusLost();
        }
    }
    runner.SetPaused(focused == GLFW_FALSE);
}

void DesktopRunner::OnIconify(GLFWwindow* window, int iconified) {
    RunnerOf(window).SetPaused(iconified == GLFW_TRUE);
}

void DesktopRunner::OnKey(GLFWwindow* window, int key, int, int action, int) {
    DesktopRunner& runner = RunnerOf(window);
    // Reacts to the press alone, so holding the key does not toggle again with each repeat. The
    // key still goes on to the input source.
    if (key == GLFW_KEY_F11 && action == GLFW_PRESS) {
        runner.SetFullscreen(!runner.IsFullscreen());
    }
    if (GlfwInputSource* input = runner.Input()) {
        input->OnKey(key, action);
    }
}

void DesktopRunner::OnMouseButton(GLFWwindow* window, int button, int action, int) {
    if (GlfwInputSource* input = RunnerOf(window).Input()) {
        input->OnMouseButton(button, action);
    }
}

void DesktopRunner::OnCursorMoved(GLFWwindow* window, double x, double y) {
    if (GlfwInputSource* input = RunnerOf(window).Input()) {
        input->OnCursorMoved(x, y);
    }
}

}  // namespace vantage
