#include "platform/app/X11ScreenSaver.h"

// Xlib's macros (None, Bool, Status) clash with the engine's names: this file includes it alone and is
// compiled on its own, outside the unity batches.
#define GLFW_INCLUDE_NONE
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3.h>
#include <GLFW/glfw3native.h>

namespace vantage {

void ResetX11ScreenSaver() {
    if (Display* display = glfwGetX11Display()) {
        XResetScreenSaver(display);
    }
}

}  // namespace vantage
