/*
 * Turns a UTF-8 string into positioned, textured quads for one rectangle, with y growing upwards.
 * A single line breaker decides where each line ends, and measuring, counting and placing all go
 * through it, so the block height used for alignment matches the lines then laid down. Laying
 * counts the lines first, since the top of the block depends on how many there are, then walks the
 * text again to emit quads. No state is kept between calls.
 */
#include "platform/render/gl/TextLayout.h"

#include <cmath>
#include <limits>

namespace vantage {

namespace {
constexpr char32_t kUnknown = U'?';

// One code point from `text` at `at`; `length` is how many bytes it took (at least one).
char32_t Decode(std::string_view text, std::size_t at, std::size_t& length) {
    // The top bits of the first byte tell how many continuation bytes follow, and each of those
    // adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
    const auto lead = static_cast<unsigned char>(text[at]);
    length = 1;
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        return kUnknown;
    }
    // A sequence cut short takes only its first byte, as `length` is still 1; continuation bytes
    // left behind then decode one by one as unknown.
    if (at + static_cast<std::size_t>(extra) >= text.size()) {
        return kUnknown;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            return kUnknown;
        }
        value = (value << 6) | (next & 0x3F);
    }
    length = static_cast<std::size_t>(extra) + 1;
    return value;
}

// A line wider than the box gets a negative offset: at width 14 in a box of 10, a centred line
// starts 2 before the left edge and a right-aligned one 4 before it.
float AlignX(TextAlignment alignment, const Rect& box, float width) {
    switch (alignment) {
        case TextAlignment::UpperLeft:
        case TextAlignment::MiddleLeft:
        case TextAlignment::LowerLeft:
            return box.min.x;
        case TextAlignment::UpperCenter:
        case TextAlignment::MiddleCenter:
        case TextAlignment::LowerCenter:
            return box.min.x + (box.size.x - width) * 0.5f;
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight:
            break;
    }
    return box.min.x + box.size.x - width;
}

// The top of the block of lines.
float AlignTop(TextAlignment alignment, const Rect& box, float blockHeight) {
    switch (alignment) {
        case TextAlignment::UpperLeft:
        case TextAlignment::UpperCenter:
        case TextAlignment::UpperRight:
            return box.min.y + box.size.y;
        case TextAlignment::MiddleLeft:
        case TextAlignment::MiddleCenter:
        case TextAlignment::MiddleRight:
            // For a box from 0 to 100 and a block 40 high the top is at 70, leaving 30 free above
            // and below.
            return box.min.y + (box.size.y + blockHeight) * 0.5f;
        case TextAlignment::LowerLeft:
        case TextAlignment::LowerCenter:
        case TextAlignment::LowerRight:
            break;
    }
    return box.min.y + blockHeight;
}
}  // namespace

// Adds up advances and kerning until a newline, an overflow or the end of the text. With each step
// 5 wide and a limit of 22, "ab cd" would reach 25 at the d, so the line is "ab", 10 wide, and the
// next begins at the c. While `start` is inside the text, `next` lies past it, which keeps the
// callers' loops finite.
TextLayout::Line TextLayout::NextLine(const FontAtlas& font, std::string_view text, std::size_t start,
                                      float fontSize, float maxWidth) {
    Line line{start, text.size(), text.size(), 0.0f};
    Line lastSpace{};
    bool haveSpace = false;
    const FontAtlas::Glyph* previous = nullptr;
    std::size_t at = start;
    while (at < text.size()) {
        std::size_t length = 1;
        const char32_t c = Decode(text, at, length);
        if (c == U'\n') {
            line.end = at;
            line.next = at + length;
            return line;
        }
        const FontAtlas::Glyph& glyph = font.Find(c);
        const float step =
            (glyph.advance + (previous != nullptr ? font.Kerning(*previous, glyph) : 0.0f)) * fontSize;
        // Saved before the space's own step is added: a line broken here neither draws nor
        // measures the space, and `next` skips it. A space past the limit does not itself cause a
        // break.
        if (c == U' ') {
            lastSpace = {start, at, at + length, line.width};
            haveSpace = true;
        } else if (haveSpace && line.width + step > maxWidth) {
            return lastSpace;
        }
        line.width += step;
        previous = &glyph;
        at += length;
    }
    return line;
}

void TextLayout::Lay(const FontAtlas& font, std::string_view text, float fontSize, TextAlignment alignment,
                     const Rect& box, std::vector<Quad>& quads) {
    quads.clear();
    // The negated comparison also turns away NaN, which would pass a plain `fontSize <= 0` test.
    if (!(fontSize > 0.0f) || !std::isfinite(fontSize) || text.empty()) {
        return;
    }
    // Must use the same width as the loop below, or the block would be aligned for a different
    // number of lines.
    const int lines = LineCount(font, text, fontSize, box.size.x);
    const float lineHeight = font.LineHeight() * fontSize;
    float baseline =
        AlignTop(alignment, box, lineHeight * static_cast<float>(lines)) - font.Ascent() * fontSize;
    for (std::size_t start = 0; start < text.size();) {
        const Line line = NextLine(font, text, start, fontSize, box.size.x);
        float pen = AlignX(alignment, box, line.width);
        // Kerning starts afresh on each line, as it does in NextLine, so the pen covers the width
        // the line was aligned by.
        const FontAtlas::Glyph* previous = nullptr;
        for (std::size_t at = line.begin; at < line.end;) {
            std::size_t length = 1;
            const FontAtlas::Glyph& glyph = font.Find(Decode(text, at, length));
            at += length;
            if (previous != nullptr) {
                pen += font.Kerning(*previous, glyph) * fontSize;
            }
            // A glyph without width, such as a blank, gets no quad but still moves the pen.
            if (glyph.size.x > 0.0f) {
                quads.push_back({{glm::vec2(pen, baseline) + glyph.offset * fontSize, glyph.size * fontSize},
                                 glyph.uvMin,
                                 glyph.uvMax});
            }
            pen += glyph.advance * fontSize;
            previous = &glyph;
        }
        baseline -= lineHeight;
        start = line.next;
    }
}

float TextLayout::LineWidth(const FontAtlas& font, std::string_view text, float fontSize) {
    // No width exceeds infinity, so only a newline or the end of the text ends the line.
    return NextLine(font, text, 0, fontSize, std::numeric_limits<float>::infinity()).width;
}

int TextLayout::LineCount(const FontAtlas& font, std::string_view text, float fontSize, float maxWidth) {
    int lines = 0;
    std::size_t start = 0;
    // The body runs before the test, so empty text counts as one line; a newline at the very end
    // adds no further line.
    do {
        start = NextLine(font, text, start, fontSize, maxWidth).next;
        ++lines;
    } while (start < text.size());
    return lines;
}

}  // namespace vantage
