// Player input as game code reads it: the pointer, touches, keys, the virtual axes and the cursor.
#pragma once

#include <string_view>

#include "platform/input/InputTypes.h"

namespace vantage {

// Goes through the current engine's InputSystem; see there for what each value means.
class Input {
public:
    static bool GetPointerButtonDown();
    static bool GetPointerButton();
    static bool GetPointerButtonUp();
    static glm::vec2 GetPointerPosition();

    static int GetTouchCount();
    // Faults on an index past the touches.
    static Touch GetTouch(int index);

    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);

    static float GetAxis(std::string_view name);

    static bool CursorVisible();
    static void SetCursorVisible(bool visible);
    static CursorLockMode CursorLockState();
    static void SetCursorLockState(CursorLockMode mode);
};

}  // namespace vantage
