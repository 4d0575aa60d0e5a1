/*
 * Turns the page's touch, mouse and key calls into InputEvents held in queued_ until Poll hands
 * them over and empties the queue. Contacts pass through Queue, which converts the point to screen
 * pixels; key events are pushed directly. The fingers, mouse button and keys now held are
 * remembered, so repeated or unmatched calls are dropped and CancelAll can end what is still down.
 */
#include "platform/input/BrowserInputSource.h"

#include <algorithm>
#include <climits>

#include <glm/common.hpp>

namespace vantage {

BrowserInputSource::BrowserInputSource() {
    queued_.reserve(64);
    fingers_.reserve(10);
}

void BrowserInputSource::Poll(std::vector<InputEvent>& events) {
    events.insert(events.end(), queued_.begin(), queued_.end());
    queued_.clear();
}

void BrowserInputSource::SetCanvas(glm::vec2 cssSize, glm::vec2 pixelSize) {
    // At least 1 in each direction, so that ScreenPoint never divides by zero while the canvas has
    // no size.
    cssSize_ = glm::max(cssSize, glm::vec2(1.0f));
    pixelSize_ = glm::max(pixelSize, glm::vec2(1.0f));
}

glm::vec2 BrowserInputSource::ScreenPoint(glm::vec2 cssPoint) const {
    // With a 400x200 CSS canvas of 800x400 pixels the scale is 2, and CSS point (100, 50) becomes
    // (200, 300): y is flipped in CSS units before it is scaled.
    const glm::vec2 scale = pixelSize_ / cssSize_;
    return {cssPoint.x * scale.x, (cssSize_.y - cssPoint.y) * scale.y};
}

void BrowserInputSource::Queue(InputEvent::Kind kind, int contact, glm::vec2 cssPoint) {
    const InputEvent event = InputEvent::Contact(kind, contact, ScreenPoint(cssPoint));
    // Touch moves arrive far more often than frames; where a finger ends up in the frame is what counts,
    // so a move straight after a move of the same finger replaces it.
    if (kind == InputEvent::Kind::ContactMove && !queued_.empty() &&
        queued_.back().kind == InputEvent::Kind::ContactMove && queued_.back().id == contact) {
        // Only the last event is compared, so moves of two fingers that alternate all stay queued,
        // and a move never slips past a down or up.
        queued_.back() = event;
        return;
    }
    queued_.push_back(event);
}

void BrowserInputSource::OnTouch(Phase phase, std::int64_t identifier, glm::vec2 cssPoint) {
    auto finger = std::find_if(fingers_.begin(), fingers_.end(),
                               [identifier](const Finger& entry) { return entry.identifier == identifier; });
    if (phase == Phase::Down) {
        // A second start for a finger already down (a page that missed its end) ends the old contact first.
        if (finger != fingers_.end()) {
            Queue(InputEvent::Kind::ContactCancel, finger->contact, finger->cssPoint);
            fingers_.erase(finger);
        }
        const int contact = nextContact_;
        // Wraps to 1, not 0, because 0 is the mouse's contact.
        nextContact_ = nextContact_ == INT_MAX ? 1 : nextContact_ + 1;
        fingers_.push_back({identifier, contact, cssPoint});
        Queue(InputEvent::Kind::ContactDown, contact, cssPoint);
        return;
    }
    // A move or end of a finger not on record, such as one CancelAll has already ended, has no
    // contact to act on.
    if (finger == fingers_.end()) {
        return;
    }
    const int contact = finger->contact;
    finger->cssPoint = cssPoint;
    if (phase == Phase::Move) {
        Queue(InputEvent::Kind::ContactMove, contact, cssPoint);
        return;
    }
    Queue(phase == Phase::Up ? InputEvent::Kind::ContactUp : InputEvent::Kind::ContactCancel, contact,
          cssPoint);
    fingers_.erase(finger);
}

void BrowserInputSource::OnMouseButton(bool down, glm::vec2 cssPoint) {
    // Kept even when the button state is unchanged, as CancelAll has no point of its own to
    // report.
    lastMouse_ = cssPoint;
    if (down == mouseDown_) {
        return;
    }
    mouseDown_ = down;
    Queue(down ? InputEvent::Kind::ContactDown : InputEvent::Kind::ContactUp, InputEvent::kMouseContact,
          cssPoint);
}

void BrowserInputSource::OnMouseMove(glm::vec2 cssPoint) {
    lastMouse_ = cssPoint;
    if (mouseDown_) {
        Queue(InputEvent::Kind::ContactMove, InputEvent::kMouseContact, cssPoint);
    }
}

void BrowserInputSource::OnKey(Key key, bool down) {
    bool& held = keyHeld_[static_cast<int>(key)];
    // A held key repeats its down event; the game wants one press.
    if (down == held) {
        return;
    }
    held = down;
    queued_.push_back(InputEvent::ForKey(down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, key));
}

void BrowserInputSource::CancelAll() {
    for (const Finger& finger : fingers_) {
        Queue(InputEvent::Kind::ContactCancel, finger.contact, finger.cssPoint);
    }
    // Once forgotten, these fingers' late moves and ends find no entry in OnTouch and queue
    // nothing.
    fingers_.clear();
    if (mouseDown_) {
        mouseDown_ = false;
        Queue(InputEvent::Kind::ContactCancel, InputEvent::kMouseContact, lastMouse_);
    }
    // Keys have no cancel event, so a held key is reported as released.
    for (int k = 0; k < kKeyCount; ++k) {
        if (keyHeld_[k]) {
            keyHeld_[k] = false;
            queued_.push_back(InputEvent::ForKey(InputEvent::Kind::KeyUp, static_cast<Key>(k)));
        }
    }
}

}  // namespace vantage
