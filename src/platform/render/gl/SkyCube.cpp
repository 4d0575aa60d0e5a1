#include "platform/render/gl/SkyCube.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace vantage {

namespace {
// Bilinear, wrapping in u and clamped in v; rows are bottom first, as ImagePixels keeps them.
void Sample(const ImagePixels& image, float u, float v, std::uint8_t* out) {
    const float x = u * static_cast<float>(image.width) - 0.5f;
    const float y = v * static_cast<float>(image.height) - 0.5f;
    const float fx = x - std::floor(x);
    const float fy = y - std::floor(y);
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const auto column = [&](int i) { return ((i % image.width) + image.width) % image.width; };
    const auto row = [&](int j) { return std::clamp(j, 0, image.height - 1); };
    const int cx[2] = {column(x0), column(x0 + 1)};
    const int cy[2] = {row(y0), row(y0 + 1)};
    for (int channel = 0; channel < 4; ++channel) {
        const auto at = [&](int i, int j) {
            return static_cast<float>(
                image.rgba[(static_cast<std::size_t>(cy[j]) * image.width + cx[i]) * 4 + channel]);
        };
        const float value =
            (at(0, 0) * (1 - fx) + at(1, 0) * fx) * (1 - fy) + (at(0, 1) * (1 - fx) + at(1, 1) * fx) * fy;
        out[channel] = static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
    }
}
}  // namespace

int SkyCube::Side(const ImagePixels& panorama) {
    return std::clamp(std::max(panorama.width / 4, panorama.height / 2), kMinFace, kMaxFace);
}

glm::vec3 SkyCube::Direction(int face, float s, float t) {
    // GL's cube map layout: which axis each face looks along, and how s and t run across it.
    const float sc = 2.0f * s - 1.0f;
    const float tc = 2.0f * t - 1.0f;
    switch (face) {
        case 0:
            return {1.0f, -tc, -sc};
        case 1:
            return {-1.0f, -tc, sc};
        case 2:
            return {sc, 1.0f, tc};
        case 3:
            return {sc, -1.0f, -tc};
        case 4:
            return {sc, -tc, 1.0f};
        default:
            return {-sc, -tc, -1.0f};
    }
}

std::array<ImagePixels, 6> SkyCube::FromPanorama(const ImagePixels& panorama) {
    const int side = Side(panorama);
    std::array<ImagePixels, 6> faces;
    for (int face = 0; face < 6; ++face) {
        ImagePixels& image = faces[face];
        image.width = image.height = side;
        image.rgba.resize(static_cast<std::size_t>(side) * side * 4);
        for (int j = 0; j < side; ++j) {
            for (int i = 0; i < side; ++i) {
                const glm::vec3 d = glm::normalize(Direction(face, (static_cast<float>(i) + 0.5f) / side,
                                                             (static_cast<float>(j) + 0.5f) / side));
                const float u = std::atan2(d.x, d.z) / glm::two_pi<float>() + 0.5f;
                const float v = std::asin(std::clamp(d.y, -1.0f, 1.0f)) / glm::pi<float>() + 0.5f;
                Sample(panorama, u, v, &image.rgba[(static_cast<std::size_t>(j) * side + i) * 4]);
            }
        }
    }
    return faces;
}

}  // namespace vantage
