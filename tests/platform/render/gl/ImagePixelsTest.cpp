#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/gl/ImageFile.h"

using namespace vantage;

namespace {

ImagePixels Grey(int width, int height, std::vector<std::uint8_t> values) {
    ImagePixels image{width, height, {}};
    for (std::uint8_t v : values) {
        image.rgba.insert(image.rgba.end(), {v, v, v, 255});
    }
    return image;
}

TEST(ImagePixels, HalvingAveragesTheTexelsEachCoversDownToOne) {
    struct Case {
        ImagePixels image;
        int width;
        int height;
        std::vector<std::uint32_t> texels;  // row by row, bottom first
    };
    const Case cases[] = {
        // 2x2 blocks; the mean rounds to nearest.
        {Grey(4, 2, {0, 10, 100, 200, 20, 31, 100, 200}), 2, 1, {0x0f0f0fff, 0x969696ff}},
        // An odd last column is left out, as in GL's own levels.
        {Grey(3, 2, {0, 40, 80, 0, 40, 80}), 1, 1, {0x141414ff}},
        // A side of one stays one.
        {Grey(1, 4, {0, 100, 200, 255}), 1, 2, {0x323232ff, 0xe4e4e4ff}},
    };
    for (const Case& c : cases) {
        const ImagePixels half = c.image.Halved();
        ASSERT_EQ(half.width, c.width);
        ASSERT_EQ(half.height, c.height);
        std::vector<std::uint32_t> texels;
        for (int y = 0; y < half.height; ++y) {
            for (int x = 0; x < half.width; ++x) {
                texels.push_back(half.At(x, y));
            }
        }
        EXPECT_EQ(texels, c.texels);
    }
}

}  // namespace
