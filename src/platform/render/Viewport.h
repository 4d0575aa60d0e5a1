// The size in pixels of the screen the game draws to; cameras project into it.
#pragma once

#include "platform/core/Subsystem.h"

namespace vantage {

class Engine;

class Viewport : public Subsystem {
  public:
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;

    explicit Viewport(Engine&) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    float Aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
    // Sizes under one pixel count as one pixel.
    void SetSize(int width, int height);

  private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
};

}  // namespace vantage
