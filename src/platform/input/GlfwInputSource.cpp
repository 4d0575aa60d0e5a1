/*
 * Turns the window's mouse and key happenings into InputEvents, queued until Poll appends them to
 * the caller's list and empties the queue. The left button drives a single contact, and pressed_
 * keeps its events paired: a move, up or cancel is queued only after a down. Points are converted
 * to framebuffer pixels as they are queued.
 */
#include "platform/input/GlfwInputSource.h"

#include <algorithm>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace vantage {

GlfwInputSource::GlfwInputSource(GLFWwindow* window) : window_(window) {
    queued_.reserve(64);
}

glm::vec2 GlfwInputSource::ToScreenPoint(glm::dvec2 cursor, glm::ivec2 windowSize,
                                         glm::ivec2 framebufferSize) {
    // At least 1 each way, so that a window of zero size does not divide by zero.
    const glm::dvec2 window(std::max(windowSize.x, 1), std::max(windowSize.y, 1));
    const glm::dvec2 pixels = glm::dvec2(framebufferSize) / window;
    // For an 800x600 window with a 1600x1200 framebuffer, cursor (100, 50) gives (200, 1100): the
    // flip is done in window units, then scaled by 2.
    return {static_cast<float>(cursor.x * pixels.x), static_cast<float>((window.y - cursor.y) * pixels.y)};
}

glm::vec2 GlfwInputSource::ScreenPoint(double x, double y) const {
    glm::ivec2 window(1);
    glm::ivec2 framebuffer(1);
    // Both sizes are asked for at each point, so a resize or a move to a monitor of another scale
    // needs no notice here.
    glfwGetWindowSize(window_, &window.x, &window.y);
    glfwGetFramebufferSize(window_, &framebuffer.x, &framebuffer.y);
    return ToScreenPoint({x, y}, window, framebuffer);
}

glm::vec2 GlfwInputSource::CursorPoint() const {
    double x = 0.0;
    double y = 0.0;
    glfwGetCursorPos(window_, &x, &y);
    return ScreenPoint(x, y);
}

void GlfwInputSource::Poll(std::vector<InputEvent>& events) {
    events.insert(events.end(), queued_.begin(), queued_.end());
    queued_.clear();
}

void GlfwInputSource::ApplyCursor(bool visible, CursorLockMode mode) {
    int cursor = visible ? GLFW_CURSOR_NORMAL : GLFW_CURSOR_HIDDEN;
    // Locked wins over visible: the cursor is disabled whichever way that flag is set.
    if (mode == CursorLockMode::Locked) {
        cursor = GLFW_CURSOR_DISABLED;
    }
    glfwSetInputMode(window_, GLFW_CURSOR, cursor);
}

void GlfwInputSource::OnMouseButton(int button, int action) {
    if (button != GLFW_MOUSE_BUTTON_LEFT) {
        return;
    }
    if (action == GLFW_PRESS && !pressed_) {
        pressed_ = true;
        queued_.push_back(
            InputEvent::Contact(InputEvent::Kind::ContactDown, InputEvent::kMouseContact, CursorPoint()));
    } else if (action == GLFW_RELEASE && pressed_) {
        pressed_ = false;
        queued_.push_back(
            InputEvent::Contact(InputEvent::Kind::ContactUp, InputEvent::kMouseContact, CursorPoint()));
    }
}

void GlfwInputSource::OnCursorMoved(double x, double y) {
    if (!pressed_) {
        return;
    }
    const InputEvent move =
        InputEvent::Contact(InputEvent::Kind::ContactMove, InputEvent::kMouseContact, ScreenPoint(x, y));
    // A fast mouse reports many moves a frame; only where it ends up matters.
    if (!queued_.empty() && queued_.back().kind == InputEvent::Kind::ContactMove) {
        queued_.back() = move;
    } else {
        queued_.push_back(move);
    }
}

void GlfwInputSource::OnKey(int key, int action) {
    Key engineKey = Key::Escape;
    switch (key) {
        case GLFW_KEY_ESCAPE:
            engineKey = Key::Escape;
            break;
        case GLFW_KEY_F11:
            engineKey = Key::F11;
            break;
        default:
            return;
    }
    // GLFW_REPEAT matches neither branch, so a held key queues a single KeyDown.
    if (action == GLFW_PRESS) {
        queued_.push_back(InputEvent::ForKey(InputEvent::Kind::KeyDown, engineKey));
    } else if (action == GLFW_RELEASE) {
        queued_.push_back(InputEvent::ForKey(InputEvent::Kind::KeyUp, engineKey));
    }
}

void GlfwInputSource::OnFocusLost() {
    if (pressed_) {
        // With this cleared, a release that still arrives is ignored by OnMouseButton, so the
        // contact does not end twice.
        pressed_ = false;
        queued_.push_back(
            InputEvent::Contact(InputEvent::Kind::ContactCancel, InputEvent::kMouseContact, CursorPoint()));
    }
}

}  // namespace vantage
