#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>

#include "platform/render/gl/UiBatch.h"

using namespace vantage;

namespace {
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The area the batch's triangles cover (they never overlap).
float Area(const UiBatch& batch) {
    float area = 0.0f;
    const auto& v = batch.Vertices();
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        const glm::vec2 a = v[i + 1].position - v[i].position;
        const glm::vec2 b = v[i + 2].position - v[i].position;
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

UiBatch::ImageShape Filled(FillMethod method, float amount) {
    return {ImageType::Filled, method, amount, glm::vec4(0.0f), glm::vec2(0.0f)};
}

TEST(UiBatch, FillsFromTheLeftFromTheBottomOrClockwiseFromTheTop) {
    const Rect rect{{100.0f, 50.0f}, {200.0f, 100.0f}};
    struct Case {
        FillMethod method;
        float amount;
        float area;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0.25f, 5000.0f}, {FillMethod::Vertical, 0.6f, 12000.0f},
        {FillMethod::Horizontal, 0.0f, 0.0f},     {FillMethod::Vertical, 1.7f, 20000.0f},
        {FillMethod::Radial360, 0.125f, 2500.0f}, {FillMethod::Radial360, 0.5f, 10000.0f},
        {FillMethod::Radial360, 1.0f, 20000.0f},  {FillMethod::Radial360, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        UiBatch batch;
        batch.AddImage(rect, UiBatch::kWholeTexture, kWhite, Filled(c.method, c.amount));
        EXPECT_NEAR(Area(batch), c.area, 0.5f) << static_cast<int>(c.method) << " " << c.amount;
    }

    // A quarter from the left shows the left quarter of the texture.
    UiBatch horizontal;
    horizontal.AddImage(rect, {0.5f, 0.0f, 1.0f, 1.0f}, kWhite, Filled(FillMethod::Horizontal, 0.25f));
    for (const UiVertex& v : horizontal.Vertices()) {
        EXPECT_LE(v.position.x, 150.0f + 1e-4f);
        EXPECT_LE(v.uv.x, 0.625f + 1e-6f);
    }
    // Half a turn from the top is the right half, and its texture coordinates follow the positions.
    UiBatch radial;
    radial.AddImage(rect, UiBatch::kWholeTexture, kWhite, Filled(FillMethod::Radial360, 0.5f));
    for (const UiVertex& v : radial.Vertices()) {
        EXPECT_GE(v.position.x, 200.0f - 1e-3f);
        EXPECT_NEAR(v.uv.x, (v.position.x - 100.0f) / 200.0f, 1e-5f);
        EXPECT_NEAR(v.uv.y, (v.position.y - 50.0f) / 100.0f, 1e-5f);
    }
}

TEST(UiBatch, SlicesKeepTheirCornersAndShrinkThemInSmallRectangles) {
    // A 64x64 texel sprite with 8-texel borders, 10 texels at the top.
    const UiBatch::ImageShape shape{
        ImageType::Sliced, FillMethod::Horizontal, 1.0f, {8.0f, 8.0f, 8.0f, 10.0f}, glm::vec2(1.0f / 64.0f)};
    UiBatch big;
    big.AddImage({{0.0f, 0.0f}, {300.0f, 100.0f}}, UiBatch::kWholeTexture, kWhite, shape);
    ASSERT_EQ(big.Vertices().size(), 9u * 6u);
    // The first quad is the lower-left corner: 8x8 units showing 8x8 texels.
    const UiVertex& corner = big.Vertices()[2];
    EXPECT_EQ(corner.position, glm::vec2(8.0f, 8.0f));
    EXPECT_EQ(corner.uv, glm::vec2(8.0f / 64.0f, 8.0f / 64.0f));
    EXPECT_NEAR(Area(big), 30000.0f, 1e-2f);

    // Narrower than both side borders: the corners halve, the middle column goes, the texels stay.
    UiBatch small;
    small.AddImage({{0.0f, 0.0f}, {8.0f, 100.0f}}, UiBatch::kWholeTexture, kWhite, shape);
    EXPECT_EQ(small.Vertices().size(), 6u * 6u);
    EXPECT_EQ(small.Vertices()[2].position, glm::vec2(4.0f, 8.0f));
    EXPECT_EQ(small.Vertices()[2].uv, glm::vec2(8.0f / 64.0f, 8.0f / 64.0f));
    EXPECT_NEAR(Area(small), 800.0f, 1e-2f);

    // Without borders a sliced image is a plain one.
    UiBatch plain;
    plain.AddImage({{0.0f, 0.0f}, {30.0f, 30.0f}}, UiBatch::kWholeTexture, kWhite,
                   {ImageType::Sliced, FillMethod::Horizontal, 1.0f, glm::vec4(0.0f), glm::vec2(1.0f)});
    EXPECT_EQ(plain.Vertices().size(), 6u);
}

TEST(UiBatch, GroupsRunsByTextureAndPlacesThroughTheTransform) {
    UiBatch batch;
    batch.SetTexture(7, {10, 10});
    batch.AddQuad({{0, 0}, {10, 10}}, UiBatch::kWholeTexture, kWhite);
    batch.AddQuad({{20, 0}, {10, 10}}, UiBatch::kWholeTexture, kWhite);
    batch.SetTexture(9, {10, 10});
    batch.SetTransform(glm::mat3(glm::vec3(2, 0, 0), glm::vec3(0, 2, 0), glm::vec3(100, 50, 1)));
    batch.AddQuad({{1, 1}, {4, 4}}, UiBatch::kWholeTexture, kWhite);
    // Nothing to draw: no triangles and no run.
    batch.SetTexture(11, {10, 10});
    batch.AddQuad({{0, 0}, {0, 10}}, UiBatch::kWholeTexture, kWhite);

    ASSERT_EQ(batch.Runs().size(), 2u);
    EXPECT_EQ(batch.Runs()[0].texture, 7u);
    EXPECT_EQ(batch.Runs()[0].count, 12);
    EXPECT_EQ(batch.Runs()[1].texture, 9u);
    EXPECT_EQ(batch.Runs()[1].first, 12);
    EXPECT_EQ(batch.Vertices()[12].position, glm::vec2(102.0f, 52.0f));
    EXPECT_EQ(batch.Vertices()[14].position, glm::vec2(110.0f, 60.0f));

    batch.Clear();
    EXPECT_TRUE(batch.Vertices().empty());
    EXPECT_TRUE(batch.Runs().empty());
}

// A run is minified when some triangle of it shows more than one texel per screen pixel along an axis:
// only then do the mipmaps change what is drawn.
TEST(UiBatch, MarksTheRunsThatShowTheirTextureSmallerThanItsTexels) {
    const float turn = glm::quarter_pi<float>();
    const glm::mat3 turned(glm::vec3(std::cos(turn), std::sin(turn), 0),
                           glm::vec3(-std::sin(turn), std::cos(turn), 0), glm::vec3(0, 0, 1));
    struct Case {
        const char* what;
        glm::vec2 texels;
        glm::vec2 size;
        UiBatch::UvRect uv;
        glm::mat3 transform;
        bool minified;
    };
    const Case cases[] = {
        {"texel for pixel", {64, 32}, {64, 32}, UiBatch::kWholeTexture, glm::mat3(1.0f), false},
        {"stretched", {96, 96}, {800, 300}, UiBatch::kWholeTexture, glm::mat3(1.0f), false},
        {"a sprite's part of a sheet, at its size",
         {512, 512},
         {64, 64},
         {0.25f, 0.5f, 0.375f, 0.625f},
         glm::mat3(1.0f),
         false},
        {"shrunk along one axis", {64, 64}, {64, 40}, UiBatch::kWholeTexture, glm::mat3(1.0f), true},
        {"shrunk by the canvas's scale",
         {64, 64},
         {64, 64},
         UiBatch::kWholeTexture,
         glm::mat3(glm::vec3(0.5f, 0, 0), glm::vec3(0, 0.5f, 0), glm::vec3(0, 0, 1)),
         true},
        {"turned at its size: the driver may measure it either way",
         {64, 64},
         {64, 64},
         UiBatch::kWholeTexture,
         turned,
         true},
    };
    for (const Case& c : cases) {
        UiBatch batch;
        batch.SetTransform(c.transform);
        batch.SetTexture(3, c.texels);
        batch.AddQuad({{10, 10}, c.size}, c.uv, kWhite);
        ASSERT_EQ(batch.Runs().size(), 1u) << c.what;
        EXPECT_EQ(batch.Runs()[0].minified, c.minified) << c.what;
    }

    // A shrunk image starts a run of its own, and the next one at its size another.
    UiBatch batch;
    batch.SetTexture(3, {64, 64});
    batch.AddQuad({{0, 0}, {64, 64}}, UiBatch::kWholeTexture, kWhite);
    batch.AddQuad({{100, 0}, {16, 16}}, UiBatch::kWholeTexture, kWhite);
    batch.AddQuad({{200, 0}, {64, 64}}, UiBatch::kWholeTexture, kWhite);
    ASSERT_EQ(batch.Runs().size(), 3u);
    EXPECT_FALSE(batch.Runs()[0].minified);
    EXPECT_TRUE(batch.Runs()[1].minified);
    EXPECT_FALSE(batch.Runs()[2].minified);

    // A panel sliced on a canvas drawn at two thirds of its units: the borders (a texel per unit) are shrunk,
    // the stretched middle is not, and comes last in a run of its own.
    batch.Clear();
    batch.SetTransform(
        glm::mat3(glm::vec3(2.0f / 3.0f, 0, 0), glm::vec3(0, 2.0f / 3.0f, 0), glm::vec3(0, 0, 1)));
    batch.SetTexture(5, {96, 96});
    const Rect panel{{0, 0}, {900, 600}};
    batch.AddImage(
        panel, UiBatch::kWholeTexture, kWhite,
        {ImageType::Sliced, FillMethod::Horizontal, 1.0f, glm::vec4(24.0f), glm::vec2(1.0f / 96.0f)});
    ASSERT_EQ(batch.Runs().size(), 2u);
    EXPECT_TRUE(batch.Runs()[0].minified);
    EXPECT_EQ(batch.Runs()[0].count, 8 * 6);
    EXPECT_FALSE(batch.Runs()[1].minified);
    EXPECT_EQ(batch.Vertices()[8 * 6].position, glm::vec2(16.0f, 16.0f));
}

}  // namespace
