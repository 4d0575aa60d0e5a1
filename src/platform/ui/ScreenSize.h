// The size of the screen the game draws to, in pixels: what the canvas scales to and touches are measured in.
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Subsystem.h"

namespace vantage {

class Engine;

// The one place the UI and input read the screen size from. The window (or the browser page) sets it
// when it is made and resized; headless runs keep the reference size.
class ScreenSize : public Subsystem {
  public:
    static constexpr float kDefaultWidth = 1920.0f;
    static constexpr float kDefaultHeight = 1080.0f;

    explicit ScreenSize(Engine&) {}

    glm::vec2 Size() const { return size_; }
    void SetSize(glm::vec2 pixels) { size_ = pixels; }

  private:
    glm::vec2 size_{kDefaultWidth, kDefaultHeight};
};

}  // namespace vantage
