/*
 * Turns chained script calls into batches of input events, one batch for each poll. Calls add to
 * the last batch in the deque and Poll takes the first, so a script can be written far ahead or a
 * step at a time between polls. The last position given for each contact id is remembered, which
 * lets drags, releases and cancels go without coordinates.
 */
#include "platform/input/ScriptedInputSource.h"

#include <stdexcept>
#include <string>

namespace vantage {

ScriptedInputSource& ScriptedInputSource::Queue(const InputEvent& event) {
    frames_.back().push_back(event);
    return *this;
}

ScriptedInputSource& ScriptedInputSource::Press(glm::vec2 position, int id) {
    positions_[id] = position;
    return Queue(InputEvent::Contact(InputEvent::Kind::ContactDown, id, position));
}

ScriptedInputSource& ScriptedInputSource::MoveTo(glm::vec2 position, int id) {
    positions_[id] = position;
    return Queue(InputEvent::Contact(InputEvent::Kind::ContactMove, id, position));
}

// After a press at (100, 200), two drags by (30, 0) queue moves to (130, 200) and (160, 200). An
// id with no position yet starts from (0, 0).
ScriptedInputSource& ScriptedInputSource::Drag(glm::vec2 delta, int id) {
    return MoveTo(positions_[id] + delta, id);
}

ScriptedInputSource& ScriptedInputSource::Release(int id) {
    return Queue(InputEvent::Contact(InputEvent::Kind::ContactUp, id, positions_[id]));
}

ScriptedInputSource& ScriptedInputSource::Cancel(int id) {
    return Queue(InputEvent::Contact(InputEvent::Kind::ContactCancel, id, positions_[id]));
}

ScriptedInputSource& ScriptedInputSource::SetAxis(std::string_view name, float value) {
    if (name == "Analog X") {
        return Queue(InputEvent::Analog(InputEvent::Kind::AnalogX, value));
    }
    if (name == "Analog Y") {
        return Queue(InputEvent::Analog(InputEvent::Kind::AnalogY, value));
    }
    // Thrown while the script is being built, before anything is queued.
    throw std::invalid_argument("a script sets only \"Analog X\" and \"Analog Y\", not \"" +
                                std::string(name) + "\"");
}

ScriptedInputSource& ScriptedInputSource::PressKey(Key key) {
    Queue(InputEvent::ForKey(InputEvent::Kind::KeyDown, key));
    return Queue(InputEvent::ForKey(InputEvent::Kind::KeyUp, key));
}

ScriptedInputSource& ScriptedInputSource::NextFrame() {
    frames_.emplace_back();
    return *this;
}

void ScriptedInputSource::Poll(std::vector<InputEvent>& events) {
    events.insert(events.end(), frames_.front().begin(), frames_.front().end());
    frames_.pop_front();
    // Queue and the next Poll need a batch to be there, so the deque never stays empty; polls past
    // the script's end add nothing.
    if (frames_.empty()) {
        frames_.emplace_back();
    }
}

void ScriptedInputSource::ApplyCursor(bool visible, CursorLockMode mode) {
    cursorVisible_ = visible;
    cursorLock_ = mode;
}

}  // namespace vantage
