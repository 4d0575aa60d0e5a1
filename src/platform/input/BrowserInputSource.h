// Player input from the web page: every finger on the canvas is a contact of its own, the mouse of a
// desktop browser is contact 0, and Escape is the back key.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/InputSource.h"

namespace vantage {

// The page's listeners hand each happening on with its point in CSS pixels (fractions kept: on a phone a
// CSS pixel is two or three device pixels, and a scoped view turns a degree and more for one) from the
// canvas's top-left corner; the source turns it into screen pixels from the bottom-left corner, as the engine
// counts them. The browser's touch identifiers are its own (large, reused); each new finger gets a fresh
// contact id from 1 up, so a finger lifted and another put down in one frame are never taken for one contact.
class BrowserInputSource : public InputSource {
public:
    enum class Phase { Down, Move, Up, Cancel };

    BrowserInputSource();

    void Poll(std::vector<InputEvent>& events) override;
    // The page has no cursor of its own to lock: a phone has none, and the canvas keeps the default one.
    void ApplyCursor(bool, CursorLockMode) override {}

    // The canvas's size on the page (CSS pixels) and in device pixels, which the screen is.
    void SetCanvas(glm::vec2 cssSize, glm::vec2 pixelSize);
    void OnTouch(Phase phase, std::int64_t identifier, glm::vec2 cssPoint);
    void OnMouseButton(bool down, glm::vec2 cssPoint);
    void OnMouseMove(glm::vec2 cssPoint);
    void OnKey(Key key, bool down);
    // The page went out of sight: whatever is held is cancelled, since its release goes elsewhere.
    void CancelAll();

    glm::vec2 ScreenPoint(glm::vec2 cssPoint) const;

private:
    void Queue(InputEvent::Kind kind, int contact, glm::vec2 cssPoint);

    glm::vec2 cssSize_{1.0f};
    glm::vec2 pixelSize_{1.0f};
    std::vector<InputEvent> queued_;
    struct Finger {
        std::int64_t identifier;
        int contact;
        glm::vec2 cssPoint;
    };
    std::vector<Finger> fingers_;
    int nextContact_ = 1;
    bool mouseDown_ = false;
    glm::vec2 lastMouse_{0.0f};
    bool keyHeld_[kKeyCount] = {};
};

}  // namespace vantage
