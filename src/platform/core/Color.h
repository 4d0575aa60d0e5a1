// A colour with alpha, each channel 0 to 1.
#pragma once

namespace vantage {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace vantage
