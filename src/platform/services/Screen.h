// The device's screen as the game sees it: its size in pixels and how long it stays lit without input.
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Subsystem.h"

namespace vantage {

class Engine;

// Headless runs keep what is set here; the desktop window sets the size and acts on the sleep timeout.
class Screen : public Subsystem {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    explicit Screen(Engine&) {}

    // The same size as a vector, for layout and input maths.
    glm::vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    void Resize(glm::vec2 pixels);

    static int Width();
    static int Height();
    // Set by the window as it is resized, or by tests; sizes below 1 pixel are raised to 1.
    static void SetSize(int width, int height);

    // kNeverSleep, kSystemSetting (the start value) or a number of seconds above 0; anything else is
    // refused with a log line.
    static void SetSleepTimeout(int timeout);
    static int SleepTimeout();

private:
    static Screen& Current();

    int width_ = 1920;
    int height_ = 1080;
    int sleepTimeout_ = kSystemSetting;
};

}  // namespace vantage
