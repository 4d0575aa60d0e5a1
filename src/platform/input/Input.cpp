/*
 * Static front for game code: each call looks up the current engine's InputSystem and passes
 * straight through to it. No state is kept here, so the answers follow whichever engine is current
 * at the time of the call.
 */
#include "platform/input/Input.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

namespace vantage {

namespace {
InputSystem& System() {
    return Engine::Current().Get<InputSystem>();
}
}  // namespace

bool Input::GetPointerButtonDown() {
    return System().GetPointerButtonDown();
}
bool Input::GetPointerButton() {
    return System().GetPointerButton();
}
bool Input::GetPointerButtonUp() {
    return System().GetPointerButtonUp();
}
glm::vec2 Input::GetPointerPosition() {
    return System().GetPointerPosition();
}

int Input::GetTouchCount() {
    return System().GetTouchCount();
}
// Returns a copy, while the InputSystem gives a reference into its own list; the caller may keep
// the touch after later frames have changed that list.
Touch Input::GetTouch(int index) {
    return System().GetTouch(index);
}

bool Input::GetKeyDown(Key key) {
    return System().GetKeyDown(key);
}
bool Input::GetKey(Key key) {
    return System().GetKey(key);
}
bool Input::GetKeyUp(Key key) {
    return System().GetKeyUp(key);
}

float Input::GetAxis(std::string_view name) {
    return System().GetAxis(name);
}

bool Input::CursorVisible() {
    return System().CursorVisible();
}
void Input::SetCursorVisible(bool visible) {
    System().SetCursorVisible(visible);
}
CursorLockMode Input::CursorLockState() {
    return System().CursorLockState();
}
void Input::SetCursorLockState(CursorLockMode mode) {
    System().SetCursorLockState(mode);
}

}  // namespace vantage
