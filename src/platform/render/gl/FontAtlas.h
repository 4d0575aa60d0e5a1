// The UI's typeface: the glyphs of the bundled TrueType font drawn once into a coverage map, with the
// metrics that lay text out.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

struct stbtt_fontinfo;

namespace vantage {

// Metrics are in em (1 is the font size), so one atlas serves every font size; the map is drawn at
// kBakedEmPixels and scaled, with mipmaps, for the sizes actually shown. Code points outside the baked
// range (printable ASCII and Latin-1) draw as '?'.
class FontAtlas {
public:
    static constexpr char32_t kFirst = 32;
    static constexpr char32_t kLast = 255;
    static constexpr float kBakedEmPixels = 48.0f;

    struct Glyph {
        glm::vec2 uvMin{0.0f};  // in the map, v up
        glm::vec2 uvMax{0.0f};
        glm::vec2 offset{0.0f};  // lower-left corner of the drawn box from the pen on the baseline, y up
        glm::vec2 size{0.0f};    // zero for blanks
        float advance = 0.0f;
        int index = 0;  // the font's glyph number, for kerning
    };

    // Null when the data is not a TrueType font the reader understands. The font is our own bundled file:
    // stb_truetype trusts what it reads, so fonts from elsewhere never come here.
    static std::unique_ptr<FontAtlas> Bake(std::vector<unsigned char> fontData);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // One byte of coverage per texel, bottom row first.
    const std::vector<std::uint8_t>& Coverage() const { return coverage_; }

    const Glyph& Find(char32_t codepoint) const;
    // The extra advance between two glyphs, in em (usually negative or zero).
    float Kerning(const Glyph& left, const Glyph& right) const;
    float Ascent() const { return ascent_; }
    // Below the baseline: negative.
    float Descent() const { return descent_; }
    // Baseline to baseline.
    float LineHeight() const { return lineHeight_; }

private:
    FontAtlas() = default;

    std::vector<unsigned char> data_;
    std::unique_ptr<stbtt_fontinfo> info_;
    std::array<Glyph, kLast - kFirst + 1> glyphs_{};
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> coverage_;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineHeight_ = 0.0f;
};

}  // namespace vantage
