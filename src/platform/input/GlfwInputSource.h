// Player input from the desktop window: the mouse as one touch (contact 0) and the keys the game reads.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/InputSource.h"

struct GLFWwindow;

namespace vantage {

// The left button pressed, dragged and released is a touch going down, moving and up; the mouse moving
// with the button up is no touch. GLFW delivers no touch events on X11 (a touch screen there arrives as
// the pointer), so a real touch is the mouse too. The window's callbacks belong to the desktop runner,
// which hands the happenings on to the On... calls; nothing is lost between frames, since Poll takes all
// that queued up.
class GlfwInputSource : public InputSource {
public:
    explicit GlfwInputSource(GLFWwindow* window);

    void Poll(std::vector<InputEvent>& events) override;
    // Locked hides the cursor and holds it to the window (motion still moves the touch); Confined has no
    // GLFW 3.3 counterpart and keeps the cursor free, shown or hidden.
    void ApplyCursor(bool visible, CursorLockMode mode) override;

    // GLFW's button and action codes.
    void OnMouseButton(int button, int action);
    void OnCursorMoved(double x, double y);
    void OnKey(int key, int action);
    // A press still down when the window loses focus is cancelled: its release goes to another window.
    void OnFocusLost();

    // GLFW's cursor position (window units, origin top-left, y down) in framebuffer pixels from the
    // bottom-left corner, y up, as the engine's screen points are.
    static glm::vec2 ToScreenPoint(glm::dvec2 cursor, glm::ivec2 windowSize, glm::ivec2 framebufferSize);

private:
    glm::vec2 CursorPoint() const;
    glm::vec2 ScreenPoint(double x, double y) const;

    GLFWwindow* window_;
    std::vector<InputEvent> queued_;
    bool pressed_ = false;
};

}  // namespace vantage
