/*
 * Runs text measuring, wrapping, alignment and UTF-8 decoding against the bundled font, which is
 * baked once into a FontAtlas that the fixture's tests share. Most expected widths come from
 * LineWidth itself, so the wrapping and alignment cases follow the font's own metrics. What Lay
 * produces is judged by the number of quads, their bounding box and their atlas coordinates. The
 * last test feeds Bake its own bytes and needs no font file.
 */
#include <algorithm>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/render/gl/GlUiPass.h"
#include "platform/render/gl/TextLayout.h"

using namespace vantage;

namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    // If the file cannot be opened, the iterators yield an empty vector and Bake returns null,
    // which SetUp then reports. release() passes ownership to the raw static pointer, so
    // TearDownTestSuite has to delete it.
    static void SetUpTestSuite() {
        std::ifstream in(std::string(VANTAGE_CONTENT_DIR) + "/" + GlUiPass::kFontFile, std::ios::binary);
        font_ =
            FontAtlas::Bake({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}).release();
    }
    static void TearDownTestSuite() {
        delete font_;
        font_ = nullptr;
    }

    // A fatal failure here makes gtest skip the test body, which is why the tests dereference
    // font_ without checking it.
    void SetUp() override { ASSERT_NE(font_, nullptr) << "the bundled font does not load"; }

    // The corners start inverted, so the first quad replaces both. An empty list would give a
    // negative size, so the number of quads is checked as well.
    static Rect Bounds(const std::vector<TextLayout::Quad>& quads) {
        glm::vec2 low(1e9f);
        glm::vec2 high(-1e9f);
        for (const TextLayout::Quad& q : quads) {
            low = glm::min(low, q.rect.min);
            high = glm::max(high, q.rect.Max());
        }
        return {low, high - low};
    }

    static inline FontAtlas* font_ = nullptr;
};

TEST_F(TextLayoutTest, MeasuresLinesInEmUnitsOfTheFontSize) {
    const float narrow = TextLayout::LineWidth(*font_, "iiii", 40.0f);
    const float wide = TextLayout::LineWidth(*font_, "WWWW", 40.0f);
    EXPECT_GT(wide, narrow * 2.0f);
    EXPECT_NEAR(TextLayout::LineWidth(*font_, "Cash 1250", 80.0f),
                2.0f * TextLayout::LineWidth(*font_, "Cash 1250", 40.0f), 1e-3f);
    // DejaVu Sans's digits are all 0.636 em wide, so a counter does not wobble as it changes.
    EXPECT_NEAR(TextLayout::LineWidth(*font_, "1111", 100.0f), 4 * 63.6f, 0.5f);
    EXPECT_FLOAT_EQ(TextLayout::LineWidth(*font_, "0000", 100.0f),
                    TextLayout::LineWidth(*font_, "8888", 100.0f));
    // Only the first line counts.
    EXPECT_FLOAT_EQ(TextLayout::LineWidth(*font_, "12\n345678", 30.0f),
                    TextLayout::LineWidth(*font_, "12", 30.0f));
}

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidthAndKeepsLongWordsWhole) {
    const float size = 40.0f;
    const std::string text = "Mission complete well done";
    const float whole = TextLayout::LineWidth(*font_, text, size);
    struct Case {
        float width;
        int lines;
    };
    // The extra unit keeps rounding from breaking a line that just fits. The second width pushes
    // only "done" to a new line; the third gives each of the four words its own. One unit fits no
    // word at all, yet the count stays at 4 because words are not split.
    const Case cases[] = {
        {whole + 1.0f, 1},
        {TextLayout::LineWidth(*font_, "Mission complete well", size) + 1.0f, 2},
        {TextLayout::LineWidth(*font_, "complete", size) + 1.0f, 4},
        {1.0f, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextLayout::LineCount(*font_, text, size, c.width), c.lines) << "width " << c.width;
    }
    // A newline breaks the line even though 1000 units leave plenty of room.
    EXPECT_EQ(TextLayout::LineCount(*font_, "Headshot\nx2", size, 1000.0f), 2);

    std::vector<TextLayout::Quad> quads;
    TextLayout::Lay(*font_, "Supercalifragilistic", size, TextAlignment::UpperLeft, {{0, 0}, {50, 200}},
                    quads);
    // One quad for each of the 20 letters: the word is neither cut nor split, and runs past the
    // right edge of the 50-unit box.
    EXPECT_EQ(quads.size(), 20u);
    EXPECT_GT(Bounds(quads).Max().x, 50.0f);
}

TEST_F(TextLayoutTest, AlignsTheBlockOfLinesInsideTheRectangle) {
    const Rect box{{100.0f, 200.0f}, {600.0f, 300.0f}};
    const float size = 50.0f;
    const float width = TextLayout::LineWidth(*font_, "SCORE", size);
    std::vector<TextLayout::Quad> quads;
    struct Case {
        TextAlignment alignment;
        float left;  // where the line's pen starts
        float top;   // the top of the first line (its ascent)
    };
    const float lineHeight = font_->LineHeight() * size;
    // The box spans x 100 to 700 and y 200 to 500, with y pointing up. Centred text therefore sits
    // around (400, 350), and lower-right text has its top one line height above 200.
    const Case cases[] = {
        {TextAlignment::UpperLeft, 100.0f, 500.0f},
        {TextAlignment::MiddleCenter, 400.0f - width / 2, 350.0f + lineHeight / 2},
        {TextAlignment::LowerRight, 700.0f - width, 200.0f + lineHeight},
    };
    for (const Case& c : cases) {
        // The same vector serves every case, so five quads each time also shows that Lay replaces
        // the old contents instead of appending.
        TextLayout::Lay(*font_, "SCORE", size, c.alignment, box, quads);
        ASSERT_EQ(quads.size(), 5u);
        const Rect bounds = Bounds(quads);
        // Glyph boxes sit a little inside the pen's span (side bearings) and below the ascent line.
        EXPECT_NEAR(bounds.min.x, c.left, size * 0.1f);
        EXPECT_NEAR(bounds.Max().x, c.left + width, size * 0.1f);
        EXPECT_LE(bounds.Max().y, c.top + 0.01f);
        EXPECT_NEAR(bounds.Max().y, c.top, size * 0.3f);
    }
}

TEST_F(TextLayoutTest, ReadsUtf8AndDrawsWhatItLacksAsAQuestionMark) {
    std::vector<TextLayout::Quad> quads;
    std::vector<TextLayout::Quad> expected;
    const Rect box{{0, 0}, {1000, 100}};
    // Identifies a glyph by where it lies in the atlas; (-1, -1) marks text that did not give
    // exactly one quad.
    const auto uvOf = [&](const char* text) {
        TextLayout::Lay(*font_, text, 30.0f, TextAlignment::UpperLeft, box, quads);
        return quads.size() == 1 ? quads[0].uvMin : glm::vec2(-1.0f);
    };
    const glm::vec2 question = uvOf("?");
    // The bytes C3 A9 decode to 3 * 64 + 41 = 233, which is U+00E9.
    EXPECT_NE(uvOf("\xC3\xA9"), question);      // é, in the baked range
    EXPECT_EQ(uvOf("\xE2\x82\xAC"), question);  // €, outside it
    EXPECT_EQ(uvOf("\xFF"), question);          // no UTF-8 at all
    // C3 announces a two-byte sequence, but the string ends after it.
    EXPECT_EQ(uvOf("\xC3"), question);          // cut short
    // Blanks take space and draw nothing; nothing at all for empty text or no size.
    TextLayout::Lay(*font_, "a b", 30.0f, TextAlignment::UpperLeft, box, quads);
    EXPECT_EQ(quads.size(), 2u);
    // The vector still holds the two quads of "a b", so finding it empty shows that Lay clears it
    // even when there is nothing to draw.
    TextLayout::Lay(*font_, "", 30.0f, TextAlignment::UpperLeft, box, quads);
    EXPECT_TRUE(quads.empty());
    TextLayout::Lay(*font_, "abc", 0.0f, TextAlignment::UpperLeft, box, quads);
    EXPECT_TRUE(quads.empty());
}

TEST(FontAtlas, RefusesDataThatIsNoFont) {
    EXPECT_EQ(FontAtlas::Bake({}), nullptr);
    // Unlike the empty vector above, these 64 equal bytes are data to parse, but they hold no font
    // tables; both failures come back as null.
    EXPECT_EQ(FontAtlas::Bake(std::vector<unsigned char>(64, 0x41)), nullptr);
}

}  // namespace
