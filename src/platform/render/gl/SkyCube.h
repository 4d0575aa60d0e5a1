// A sky panorama turned into the six faces of a cube map, so that the sky is drawn with one cube lookup a
// pixel, without seams where the panorama's ends meet or a pinch at the poles.
#pragma once

#include <array>

#include <glm/vec3.hpp>

#include "platform/render/gl/ImageFile.h"

namespace vantage {

class SkyCube {
public:
    static constexpr int kMinFace = 16;
    static constexpr int kMaxFace = 512;

    // The faces in GL's order (+x, -x, +y, -y, +z, -z), each `Side(panorama)` texels square, first row
    // first as GL takes them. The panorama's u runs round the compass from straight behind (-z) through +x
    // to +z and on; v from straight down (bottom row) to straight up. Sampled bilinearly, wrapping round
    // the compass and clamped at the poles.
    static std::array<ImagePixels, 6> FromPanorama(const ImagePixels& panorama);
    // A quarter of the width or half the height, whichever is larger, within kMinFace..kMaxFace.
    static int Side(const ImagePixels& panorama);
    // The direction through texel coordinates (s, t), each 0..1, of a face.
    static glm::vec3 Direction(int face, float s, float t);
};

}  // namespace vantage
