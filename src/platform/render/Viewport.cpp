/*
 * Clamps the screen size so that Aspect never divides by zero.
 */
#include "platform/render/Viewport.h"

#include <algorithm>

namespace vantage {

void Viewport::SetSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

}  // namespace vantage
