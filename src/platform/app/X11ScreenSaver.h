// The one call the desktop game makes to X11 itself: GLFW has no way to hold the screen saver off.
#pragma once

namespace vantage {

// Tells the X server there was input, which restarts its screen-saver countdown; nothing where GLFW runs on
// no X display.
void ResetX11ScreenSaver();

}  // namespace vantage
