/*
 * Hides the pointer once at start but asks for the lock on every update, so a lock released
 * elsewhere returns by the next frame.
 */
#include "camera/CursorLockHide.h"

#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"

namespace vantage {

VANTAGE_COMPONENT(CursorLockHide);

void CursorLockHide::Start() {
    Input::SetCursorVisible(false);
}

void CursorLockHide::Update() {
    Input::SetCursorLockState(CursorLockMode::Locked);
}

void CursorLockHide::OnDisable() {
    Input::SetCursorVisible(true);
    Input::SetCursorLockState(CursorLockMode::None);
}

}  // namespace vantage
