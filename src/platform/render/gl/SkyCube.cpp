#include "platform/render/gl/SkyCube.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>

namespace vantage {

namespace {
// The whole number at or below x, for the small values here: std::floor is several times slower without
// SSE4.1, and it was most of the cube's making.
int SkyFloor(float x) {
    const int whole = static_cast<int>(x);
    return x < static_cast<float>(whole) ? whole - 1 : whole;
}

// Bilinear, wrapping in u and clamped in v; rows are bottom first, as ImagePixels keeps them. The weights are
// in 256ths, so that a texel is blended in integers: the position is off by at most a 512th of a texel,
// well under a step in 255 for any panorama.
void SamplePanorama(const ImagePixels& image, float u, float v, std::uint8_t* out) {
    // u brought into 0..1 first, so that the two columns wrap without a division.
    const float x = (u - static_cast<float>(SkyFloor(u))) * static_cast<float>(image.width) - 0.5f;
    const float y = v * static_cast<float>(image.height) - 0.5f;
    const int x0 = SkyFloor(x);
    const int y0 = SkyFloor(y);
    const auto fx = static_cast<std::uint32_t>((x - static_cast<float>(x0)) * 256.0f + 0.5f);
    const auto fy = static_cast<std::uint32_t>((y - static_cast<float>(y0)) * 256.0f + 0.5f);
    const auto row = [&](int j) { return std::clamp(j, 0, image.height - 1); };
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    const std::uint8_t* bottom = image.rgba.data() + row(y0) * stride;
    const std::uint8_t* top = image.rgba.data() + row(y0 + 1) * stride;
    const int left = x0 < 0 ? x0 + image.width : x0;
    const int right = x0 + 1 >= image.width ? x0 + 1 - image.width : x0 + 1;
    const std::size_t l = static_cast<std::size_t>(left) * 4;
    const std::size_t r = static_cast<std::size_t>(right) * 4;
    const std::uint32_t weights[4] = {(256 - fx) * (256 - fy), fx * (256 - fy), (256 - fx) * fy, fx * fy};
    for (std::size_t channel = 0; channel < 4; ++channel) {
        // Weights summing to 65536 over bytes: rounded half up, the mean stays within 0..255.
        const std::uint32_t value = weights[0] * bottom[l + channel] + weights[1] * bottom[r + channel] +
                                    weights[2] * top[l + channel] + weights[3] * top[r + channel];
        out[channel] = static_cast<std::uint8_t>((value + 32768) >> 16);
    }
}

// Where each texel of a face looks on the panorama, (u, v) pairs row by row.
std::vector<glm::vec2> PanoramaCoordinates(int face, int side) {
    std::vector<glm::vec2> coordinates;
    coordinates.reserve(static_cast<std::size_t>(side) * side);
    for (int j = 0; j < side; ++j) {
        for (int i = 0; i < side; ++i) {
            const glm::vec3 d = glm::normalize(SkyCube::Direction(face, (static_cast<float>(i) + 0.5f) / side,
                                                                  (static_cast<float>(j) + 0.5f) / side));
            coordinates.emplace_back(std::atan2(d.x, d.z) / glm::two_pi<float>() + 0.5f,
                                     std::asin(std::clamp(d.y, -1.0f, 1.0f)) / glm::pi<float>() + 0.5f);
        }
    }
    return coordinates;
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
    // The trigonometry is done for +z and +y alone (it is most of the work, and the sky is made while the
    // first frame waits): the other sides are +z turned a quarter round the compass each (+x a quarter
    // on, -x a quarter back, -z half a turn), and -y is +y upside down.
    const std::vector<glm::vec2> around = PanoramaCoordinates(4, side);
    const std::vector<glm::vec2> top = PanoramaCoordinates(2, side);
    const float turns[6] = {0.25f, -0.25f, 0.0f, 0.0f, 0.0f, 0.5f};
    std::array<ImagePixels, 6> faces;
    for (int face = 0; face < 6; ++face) {
        ImagePixels& image = faces[face];
        image.width = image.height = side;
        image.rgba.resize(static_cast<std::size_t>(side) * side * 4);
        for (int j = 0; j < side; ++j) {
            for (int i = 0; i < side; ++i) {
                glm::vec2 uv;
                if (face == 2) {
                    uv = top[static_cast<std::size_t>(j) * side + i];
                } else if (face == 3) {
                    uv = top[static_cast<std::size_t>(side - 1 - j) * side + i];
                    uv.y = 1.0f - uv.y;
                } else {
                    uv = around[static_cast<std::size_t>(j) * side + i];
                    uv.x += turns[face];
                }
                SamplePanorama(panorama, uv.x, uv.y,
                               &image.rgba[(static_cast<std::size_t>(j) * side + i) * 4]);
            }
        }
    }
    return faces;
}

}  // namespace vantage
