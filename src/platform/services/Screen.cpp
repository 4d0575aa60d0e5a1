/*
 * Keeps the screen size and sleep timeout in the engine's Screen instance, which the static
 * functions look up when called. Both ways of setting a size end in Resize.
 */
#include "platform/services/Screen.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace vantage {

Screen& Screen::Current() {
    return Engine::Current().Get<Screen>();
}

int Screen::Width() {
    return Current().width_;
}

int Screen::Height() {
    return Current().height_;
}

void Screen::SetSize(int width, int height) {
    Current().Resize({static_cast<float>(width), static_cast<float>(height)});
}

void Screen::Resize(glm::vec2 pixels) {
    // The fraction is cut off before the lower bound applies: 800.9 gives 800, 0.5 gives 1.
    width_ = std::max(1, static_cast<int>(pixels.x));
    height_ = std::max(1, static_cast<int>(pixels.y));
}

void Screen::SetSleepTimeout(int timeout) {
    // A refused value such as 0 or -3 leaves the earlier timeout in place.
    if (timeout != kNeverSleep && timeout != kSystemSetting && timeout <= 0) {
        Log::Warning("screen: sleep timeout " + std::to_string(timeout) + " refused");
        return;
    }
    Current().sleepTimeout_ = timeout;
}

int Screen::SleepTimeout() {
    return Current().sleepTimeout_;
}

}  // namespace vantage
