// One raw happening from an input source: a contact going down, moving, up or cancelled, a key, a stick
// value.
#pragma once

#include <glm/vec2.hpp>

#include "platform/input/InputTypes.h"

namespace vantage {

struct InputEvent {
    // A mouse is contact 0 on every platform, as scripted input and the UI expect.
    static constexpr int kMouseContact = 0;

    enum class Kind { ContactDown, ContactMove, ContactUp, ContactCancel, KeyDown, KeyUp, AnalogX, AnalogY };

    Kind kind = Kind::ContactMove;
    int id = 0;                // the contact, for contact events
    glm::vec2 position{0.0f};  // screen pixels, origin bottom-left, for contact events
    Key key = Key::Escape;     // for key events
    float value = 0.0f;        // for stick events: a rate in -1..1

    static InputEvent Contact(Kind kind, int id, glm::vec2 position) {
        return {kind, id, position, Key::Escape, 0.0f};
    }
    static InputEvent ForKey(Kind kind, Key key) { return {kind, 0, glm::vec2(0.0f), key, 0.0f}; }
    static InputEvent Analog(Kind kind, float value) {
        return {kind, 0, glm::vec2(0.0f), Key::Escape, value};
    }
};

}  // namespace vantage
