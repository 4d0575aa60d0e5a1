// The engine's input state for one frame: contacts with their phases, the pointer, keys and the virtual axes.
#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/input/InputSource.h"
#include "platform/input/InputTypes.h"

namespace vantage {

class Engine;

// Each frame begins by polling the source and applying its events in order. A contact that goes down and
// up within one frame, or a key pressed and let go within one, is not lost: its second half waits for the
// next frame (and so does everything queued after it), so every tap shows a Began frame and an Ended frame.
class InputSystem : public Subsystem {
public:
    // "Mouse X" and "Mouse Y" are a tenth of the primary contact's movement this frame, in reference pixels
    // (screen pixels scaled so that the screen is 1080 high), so a drag feels the same on every screen.
    static constexpr float kMouseAxisPerReferencePixel = 0.1f;
    static constexpr float kReferenceHeight = 1080.0f;

    explicit InputSystem(Engine& engine);
    ~InputSystem() override;

    // Replaces the source; the cursor state set so far is handed to the new one.
    void SetSource(std::unique_ptr<InputSource> source);
    InputSource* Source() const { return source_.get(); }

    void BeginFrame() override;

    // Contacts in the order they began; ended and cancelled ones stay listed for the frame they ended in.
    int GetTouchCount() const { return static_cast<int>(contacts_.size()); }
    // Faults on an index past the contacts.
    const Touch& GetTouch(int index) const;
    // The contact with this id in the current frame, or null.
    const Touch* FindTouch(int id) const;

    // The pointer is the primary contact: the one that began while no other primary contact was down
    // (on the desktop, the mouse with its left button held).
    bool GetPointerButtonDown() const { return pointerDown_; }
    bool GetPointerButton() const;
    bool GetPointerButtonUp() const { return pointerUp_; }
    // Where the primary contact is, or was last.
    glm::vec2 GetPointerPosition() const { return pointerPosition_; }

    bool GetKeyDown(Key key) const { return keyDown_[Index(key)]; }
    bool GetKey(Key key) const { return keyHeld_[Index(key)]; }
    bool GetKeyUp(Key key) const { return keyUp_[Index(key)]; }

    // "Mouse X", "Mouse Y" (per-frame amounts), "Analog X", "Analog Y" (rates in -1..1). Any other name
    // reads 0 and is logged the first time it is asked for.
    float GetAxis(std::string_view name) const;

    bool CursorVisible() const { return cursorVisible_; }
    void SetCursorVisible(bool visible);
    CursorLockMode CursorLockState() const { return cursorLock_; }
    void SetCursorLockState(CursorLockMode mode);

private:
    struct Contact {
        Touch touch;
        glm::vec2 frameStart{0.0f};
    };

    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    void StartFrame();
    // False when the event must wait for the next frame.
    bool Apply(const InputEvent& event);
    bool ApplyContact(const InputEvent& event);
    void FinishFrame();
    Contact* FindContact(int id);
    float MouseAxisScale() const;

    Engine& engine_;
    std::unique_ptr<InputSource> source_;
    std::vector<InputEvent> pending_;
    std::vector<Contact> contacts_;
    int primaryId_ = -1;
    bool pointerDown_ = false;
    bool pointerUp_ = false;
    glm::vec2 pointerPosition_{0.0f};
    glm::vec2 mouseAxes_{0.0f};
    glm::vec2 analog_{0.0f};
    std::array<bool, kKeyCount> keyHeld_{};
    std::array<bool, kKeyCount> keyDown_{};
    std::array<bool, kKeyCount> keyUp_{};
    bool cursorVisible_ = true;
    CursorLockMode cursorLock_ = CursorLockMode::None;
    mutable std::set<std::string, std::less<>> unknownAxes_;
};

}  // namespace vantage
