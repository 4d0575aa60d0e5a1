/*
 * Turns the raw events of an InputSource into the state game code reads for one frame. BeginFrame
 * clears the last frame's edges, polls the source, applies events in order and then works out
 * deltas and axes. An event that would hide another from the same frame, such as an up right after
 * its down, stays in pending_ with those behind it for the next frame. The first contact to go
 * down while there is no primary one becomes the primary, which drives the pointer and the mouse
 * axes.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneFault.h"
#include "platform/services/Screen.h"

namespace vantage {

namespace {
bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}
}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(engine) {
    pending_.reserve(64);
    contacts_.reserve(16);
}

InputSystem::~InputSystem() = default;

void InputSystem::SetSource(std::unique_ptr<InputSource> source) {
    source_ = std::move(source);
    // The setters call ApplyCursor only on a change, so a new source must be told the present
    // state here.
    if (source_) {
        source_->ApplyCursor(cursorVisible_, cursorLock_);
    }
}

void InputSystem::BeginFrame() {
    StartFrame();
    if (source_) {
        // New events go behind those held back last frame, which keeps the order in which they
        // happened.
        source_->Poll(pending_);
    }
    std::size_t applied = 0;
    // Stops at the first refused event, even if later ones concern other contacts or keys. A tap
    // whose down and up arrive together shows as Began this frame and Ended the next. StartFrame
    // removes each cause of refusal, so at least one waiting event gets through per frame.
    while (applied < pending_.size() && Apply(pending_[applied])) {
        ++applied;
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(applied));
    FinishFrame();
}

void InputSystem::StartFrame() {
    // Must come before the erase below: once the ended contact is gone it could not be found,
    // primaryId_ would keep its id, and no new contact could become primary.
    if (const Contact* primary = FindContact(primaryId_);
        primary != nullptr && IsOver(primary->touch.phase)) {
        primaryId_ = -1;
    }
    // Ended and canceled contacts have been readable for one frame and leave now.
    std::erase_if(contacts_, [](const Contact& c) { return IsOver(c.touch.phase); });
    for (Contact& c : contacts_) {
        c.frameStart = c.touch.position;
        c.touch.phase = TouchPhase::Stationary;
        c.touch.delta = glm::vec2(0.0f);
    }
    // Only edges and per-frame motion are reset; keyHeld_, analog_ and pointerPosition_ carry over
    // until an event changes them.
    pointerDown_ = false;
    pointerUp_ = false;
    keyDown_.fill(false);
    keyUp_.fill(false);
    mouseAxes_ = glm::vec2(0.0f);
}

bool InputSystem::Apply(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::ContactDown:
        case InputEvent::Kind::ContactMove:
        case InputEvent::Kind::ContactUp:
        case InputEvent::Kind::ContactCancel:
            return ApplyContact(event);
        case InputEvent::Kind::KeyDown: {
            const std::size_t k = Index(event.key);
            // The key was released this frame; pressing it again now would show both edges at
            // once, so the press waits.
            if (keyUp_[k]) {
                return false;
            }
            // A repeated down for a key already held is no new press.
            keyDown_[k] = keyDown_[k] || !keyHeld_[k];
            keyHeld_[k] = true;
            return true;
        }
        case InputEvent::Kind::KeyUp: {
            const std::size_t k = Index(event.key);
            if (keyDown_[k]) {
                return false;
            }
            keyUp_[k] = keyUp_[k] || keyHeld_[k];
            keyHeld_[k] = false;
            return true;
        }
        case InputEvent::Kind::AnalogX:
        case InputEvent::Kind::AnalogY: {
            // A NaN would pass through clamp unchanged, so values that are not finite count as a
            // centred stick.
            const float value = std::isfinite(event.value) ? std::clamp(event.value, -1.0f, 1.0f) : 0.0f;
            (event.kind == InputEvent::Kind::AnalogX ? analog_.x : analog_.y) = value;
            return true;
        }
    }
    return true;
}

bool InputSystem::ApplyContact(const InputEvent& event) {
    Contact* contact = FindContact(event.id);
    const bool over = contact != nullptr && IsOver(contact->touch.phase);
    switch (event.kind) {
        case InputEvent::Kind::ContactDown:
            // The same id ended this frame, as in a quick second click; a new down would overwrite
            // that end before game code saw it.
            if (over) {
                return false;
            }
            // A down for a contact that is still down only moves it, without a second Began.
            if (contact == nullptr) {
                contacts_.push_back(
                    {{event.id, TouchPhase::Began, event.position, glm::vec2(0.0f)}, event.position});
                contact = &contacts_.back();
                // Further fingers do not take over the pointer while a primary contact is set.
                if (primaryId_ < 0) {
                    primaryId_ = event.id;
                    pointerDown_ = true;
                }
            }
            contact->touch.position = event.position;
            break;
        case InputEvent::Kind::ContactMove:
            if (contact == nullptr || over) {
                return true;
            }
            contact->touch.position = event.position;
            break;
        case InputEvent::Kind::ContactUp:
        case InputEvent::Kind::ContactCancel:
            if (contact == nullptr || over) {
                return true;
            }
            // Holds the end back a frame so that Began can be seen.
            if (contact->touch.phase == TouchPhase::Began) {
                return false;
            }
            if (event.kind == InputEvent::Kind::ContactUp) {
                contact->touch.phase = TouchPhase::Ended;
                contact->touch.position = event.position;
            } else {
                // A cancel keeps the last known position; the one in the event is not used.
                contact->touch.phase = TouchPhase::Canceled;
            }
            // Canceling the primary contact also counts as the pointer going up.
            pointerUp_ = pointerUp_ || event.id == primaryId_;
            break;
        default:
            return true;
    }
    if (event.id == primaryId_) {
        pointerPosition_ = contact->touch.position;
    }
    return true;
}

void InputSystem::FinishFrame() {
    for (Contact& c : contacts_) {
        // A new contact keeps its Began phase and zero delta, even if it moved within its first
        // frame.
        if (c.touch.phase == TouchPhase::Began) {
            continue;
        }
        c.touch.delta = c.touch.position - c.frameStart;
        // The delta spans the whole frame, so a contact that moved away and back to the same point
        // stays Stationary.
        if (c.touch.phase == TouchPhase::Stationary && c.touch.delta != glm::vec2(0.0f)) {
            c.touch.phase = TouchPhase::Moved;
        }
    }
    if (const Contact* primary = FindContact(primaryId_)) {
        mouseAxes_ = primary->touch.delta * MouseAxisScale();
    }
}

float InputSystem::MouseAxisScale() const {
    const float height = engine_.Get<Screen>().Size().y;
    // Makes a swipe count by its share of the screen's height: on a screen twice kReferenceHeight
    // the factor is halved, since the same swipe covers twice the pixels. A height of 0 uses a
    // factor of 1.
    return kMouseAxisPerReferencePixel * (height > 0.0f ? kReferenceHeight / height : 1.0f);
}

InputSystem::Contact* InputSystem::FindContact(int id) {
    for (Contact& c : contacts_) {
        if (c.touch.id == id) {
            return &c;
        }
    }
    return nullptr;
}

const Touch& InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= GetTouchCount()) {
        throw SceneFault("touch " + std::to_string(index) + " past " + std::to_string(GetTouchCount()) +
                         " touches");
    }
    // The reference points into contacts_, which the next BeginFrame changes, so it should not be
    // kept across frames.
    return contacts_[static_cast<std::size_t>(index)].touch;
}

const Touch* InputSystem::FindTouch(int id) const {
    for (const Contact& c : contacts_) {
        if (c.touch.id == id) {
            return &c.touch;
        }
    }
    return nullptr;
}

bool InputSystem::GetPointerButton() const {
    const Touch* primary = FindTouch(primaryId_);
    // Already false in the frame the primary contact ends, although that contact is still listed.
    return primary != nullptr && !IsOver(primary->phase);
}

float InputSystem::GetAxis(std::string_view name) const {
    if (name == "Mouse X") {
        return mouseAxes_.x;
    }
    if (name == "Mouse Y") {
        return mouseAxes_.y;
    }
    if (name == "Analog X") {
        return analog_.x;
    }
    if (name == "Analog Y") {
        return analog_.y;
    }
    // Remembers each unknown name, so that a caller asking every frame logs one warning only.
    if (unknownAxes_.find(name) == unknownAxes_.end()) {
        unknownAxes_.emplace(name);
        Log::Warning("no input axis named \"" + std::string(name) + "\"; it reads 0");
    }
    return 0.0f;
}

void InputSystem::SetCursorVisible(bool visible) {
    if (visible == cursorVisible_) {
        return;
    }
    cursorVisible_ = visible;
    if (source_) {
        source_->ApplyCursor(cursorVisible_, cursorLock_);
    }
}

void InputSystem::SetCursorLockState(CursorLockMode mode) {
    if (mode == cursorLock_) {
        return;
    }
    cursorLock_ = mode;
    if (source_) {
        source_->ApplyCursor(cursorVisible_, cursorLock_);
    }
}

}  // namespace vantage
