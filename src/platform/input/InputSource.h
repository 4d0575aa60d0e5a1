// Where player input comes from: the desktop window, the browser's touch events, or a test's script.
#pragma once

#include <vector>

#include "platform/input/InputEvent.h"

namespace vantage {

class InputSource {
public:
    virtual ~InputSource() = default;

    // Once per frame, at its start: appends what happened since the last call, in the order it happened.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
    // The game asked for this cursor state; the source shows, hides, locks or frees its cursor.
    virtual void ApplyCursor(bool visible, CursorLockMode mode) = 0;
};

}  // namespace vantage
