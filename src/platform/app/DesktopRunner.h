// The desktop game's window and main loop: opens a GLFW window with a GL context, puts the GL renderer,
// the window's input and OpenAL sound into the engine, and steps the engine's frames with real frame times.
#pragma once

#include <filesystem>

#include <glm/vec2.hpp>

#include "platform/app/DesktopOptions.h"

struct GLFWwindow;

namespace vantage {

class Engine;
class GlfwInputSource;
class GlRenderer;

// Make it before the first scene loads (it replaces the engine's audio system, and voices already playing
// on the silent one are dropped). One runner at a time; it must go before its engine. The window is
// resizable and the Screen service follows its framebuffer; F11 switches fullscreen; losing focus pauses
// the engine (Engine::Pause, so stored settings are saved) and stops the frames until focus comes back;
// a sleep timeout of Screen::kNeverSleep keeps the screen saver off.
class DesktopRunner {
public:
    // Throws std::runtime_error when no window or GL context can be made (no display, no GL 3.3).
    DesktopRunner(Engine& engine, const DesktopOptions& options = {});
    ~DesktopRunner();
    DesktopRunner(const DesktopRunner&) = delete;
    DesktopRunner& operator=(const DesktopRunner&) = delete;

    // Frames until the window is closed or RequestClose is called, then Engine::Pause for the quit.
    void Run();
    // Exactly `count` frames with real frame times, focus or not: for tools and tests.
    void RunFrames(int count);
    // One frame of `seconds` of game time however long it takes to draw: for scripts that must play the
    // same on a fast and a slow machine.
    void StepFrame(float seconds);
    // Draws the current state once more and writes it as a PNG of the framebuffer's size. False, with a
    // log line, when the file cannot be written.
    bool SaveScreenshot(const std::filesystem::path& path);

    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const;
    void RequestClose();
    bool IsPaused() const { return paused_; }
    glm::ivec2 FramebufferSize() const;
    GLFWwindow* Window() const { return window_; }
    GlRenderer& Renderer() const { return *renderer_; }

private:
    void Frame();
    void SetPaused(bool paused);
    void SyncScreen();
    void KeepAwake(double now);
    GlfwInputSource* Input() const;

    static void OnFramebufferSize(GLFWwindow* window, int width, int height);
    static void OnFocus(GLFWwindow* window, int focused);
    static void OnIconify(GLFWwindow* window, int iconified);
    static void OnKey(GLFWwindow* window, int key, int scancode, int action, int mods);
    static void OnMouseButton(GLFWwindow* window, int button, int action, int mods);
    static void OnCursorMoved(GLFWwindow* window, double x, double y);

    Engine& engine_;
    DesktopOptions options_;
    GLFWwindow* window_ = nullptr;
    GlRenderer* renderer_ = nullptr;
    GlfwInputSource* input_ = nullptr;
    bool paused_ = false;
    double lastFrame_ = 0.0;
    double lastKeepAwake_ = 0.0;
    glm::ivec2 windowedPosition_{0};
    glm::ivec2 windowedSize_{0};
};

}  // namespace vantage
