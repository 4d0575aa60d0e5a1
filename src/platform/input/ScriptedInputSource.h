// Input played from a script, for tests and replays: presses, drags, releases, stick values and keys by
// frame.
#pragma once

#include <deque>
#include <map>
#include <string_view>
#include <vector>

#include "platform/input/InputSource.h"

namespace vantage {

// Calls queue events for the next frame that polls; NextFrame() starts the batch of the frame after it.
// Contact ids default to 0, the id the desktop mouse uses.
class ScriptedInputSource : public InputSource {
public:
    ScriptedInputSource& Press(glm::vec2 position, int id = 0);
    ScriptedInputSource& MoveTo(glm::vec2 position, int id = 0);
    // Moves the contact by `delta` from where the script last put it.
    ScriptedInputSource& Drag(glm::vec2 delta, int id = 0);
    ScriptedInputSource& Release(int id = 0);
    ScriptedInputSource& Cancel(int id = 0);
    // "Analog X" or "Analog Y"; a stick value holds until it is set again.
    ScriptedInputSource& SetAxis(std::string_view name, float value);
    // Down and up: the key reads as pressed in one frame and released in the next.
    ScriptedInputSource& PressKey(Key key);
    ScriptedInputSource& NextFrame();

    // What the game last asked of the cursor.
    bool CursorVisible() const { return cursorVisible_; }
    CursorLockMode CursorLock() const { return cursorLock_; }

    void Poll(std::vector<InputEvent>& events) override;
    void ApplyCursor(bool visible, CursorLockMode mode) override;

private:
    ScriptedInputSource& Queue(const InputEvent& event);

    std::deque<std::vector<InputEvent>> frames_{1};
    std::map<int, glm::vec2> positions_;
    bool cursorVisible_ = true;
    CursorLockMode cursorLock_ = CursorLockMode::None;
};

}  // namespace vantage
