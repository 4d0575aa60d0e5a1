#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/render/gl/SkyCube.h"

using namespace vantage;

namespace {
// A panorama whose red marks the quarters of the compass (0 behind, 80 to the left, 160 ahead, 240 to the
// right, each band centred on its direction) and whose blue runs from 0 straight down to 255 straight up.
ImagePixels Compass() {
    ImagePixels image{64, 32, {}};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            image.rgba.insert(image.rgba.end(),
                              {static_cast<std::uint8_t>((x + 8) / 16 % 4 * 80), 0,
                               static_cast<std::uint8_t>(y * 255 / (image.height - 1)), 255});
        }
    }
    return image;
}

std::array<std::uint8_t, 4> Texel(const ImagePixels& face, float s, float t) {
    const int i = static_cast<int>(s * static_cast<float>(face.width - 1));
    const int j = static_cast<int>(t * static_cast<float>(face.height - 1));
    const std::size_t at = (static_cast<std::size_t>(j) * face.width + i) * 4;
    return {face.rgba[at], face.rgba[at + 1], face.rgba[at + 2], face.rgba[at + 3]};
}

TEST(SkyCube, EachFaceLooksAlongItsAxisInGlsOrder) {
    const glm::vec3 axes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int face = 0; face < 6; ++face) {
        EXPECT_EQ(SkyCube::Direction(face, 0.5f, 0.5f), axes[face]) << face;
        // Every direction through a face lies on the face's side of the cube.
        EXPECT_FLOAT_EQ(glm::dot(SkyCube::Direction(face, 0.0f, 1.0f), axes[face]), 1.0f) << face;
    }
    // s and t across +z run along +x and down, as GL samples them.
    EXPECT_EQ(SkyCube::Direction(4, 1.0f, 0.0f), glm::vec3(1, 1, 1));
}

TEST(SkyCube, LaysThePanoramaRoundTheCompassFromStraightBehind) {
    const ImagePixels panorama = Compass();
    EXPECT_EQ(SkyCube::Side(panorama), 16);
    EXPECT_EQ(SkyCube::Side(ImagePixels{1, 2, {}}), SkyCube::kMinFace);
    EXPECT_EQ(SkyCube::Side(ImagePixels{8192, 16, {}}), SkyCube::kMaxFace);
    const std::array<ImagePixels, 6> faces = SkyCube::FromPanorama(panorama);
    for (const ImagePixels& face : faces) {
        ASSERT_EQ(face.width, 16);
        ASSERT_EQ(face.rgba.size(), 16u * 16u * 4u);
    }
    // u = 0 is straight behind (-z), then -x at a quarter, +z at a half, +x at three quarters.
    EXPECT_EQ(Texel(faces[1], 0.5f, 0.5f)[0], 80);
    EXPECT_EQ(Texel(faces[4], 0.5f, 0.5f)[0], 160);
    EXPECT_EQ(Texel(faces[0], 0.5f, 0.5f)[0], 240);
    // Behind, where the panorama's two ends meet, the face is one colour across: no seam.
    for (float s = 0.25f; s <= 0.75f; s += 0.125f) {
        EXPECT_EQ(Texel(faces[5], s, 0.5f)[0], 0) << s;
    }
    // Straight up the top row, straight down the bottom one, the horizon halfway.
    EXPECT_GT(Texel(faces[2], 0.5f, 0.5f)[2], 240);
    EXPECT_LT(Texel(faces[3], 0.5f, 0.5f)[2], 15);
    EXPECT_NEAR(Texel(faces[4], 0.5f, 0.5f)[2], 128, 8);
    EXPECT_EQ(Texel(faces[4], 0.5f, 0.5f)[3], 255);
}

// Every texel of every face against the panorama looked up along the texel's own direction: red says the
// column, green the row, so a face turned the wrong way round the compass or flipped shows at once.
TEST(SkyCube, EveryFaceTexelShowsThePanoramaAlongItsDirection) {
    ImagePixels panorama{64, 32, {}};
    for (int y = 0; y < panorama.height; ++y) {
        for (int x = 0; x < panorama.width; ++x) {
            panorama.rgba.insert(panorama.rgba.end(), {static_cast<std::uint8_t>(x * 4),
                                                       static_cast<std::uint8_t>(y * 8), 0, 255});
        }
    }
    const std::array<ImagePixels, 6> faces = SkyCube::FromPanorama(panorama);
    const int side = SkyCube::Side(panorama);
    for (int face = 0; face < 6; ++face) {
        for (int j = 0; j < side; ++j) {
            for (int i = 0; i < side; ++i) {
                const glm::vec3 d = glm::normalize(SkyCube::Direction(
                    face, (static_cast<float>(i) + 0.5f) / side, (static_cast<float>(j) + 0.5f) / side));
                const float x = (std::atan2(d.x, d.z) / glm::two_pi<float>() + 0.5f) * 64.0f - 0.5f;
                const float y = (std::asin(d.y) / glm::pi<float>() + 0.5f) * 32.0f - 0.5f;
                const std::uint8_t* texel = &faces[face].rgba[(static_cast<std::size_t>(j) * side + i) * 4];
                // Where the panorama's ends meet, red blends its last column into its first.
                if (x > 0.0f && x < 63.0f) {
                    EXPECT_NEAR(texel[0], x * 4.0f, 1.5f) << face << " " << i << " " << j;
                }
                EXPECT_NEAR(texel[1], std::clamp(y, 0.0f, 31.0f) * 8.0f, 1.5f)
                    << face << " " << i << " " << j;
            }
        }
    }
}

}  // namespace
