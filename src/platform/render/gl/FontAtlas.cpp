/*
 * Packs a font's glyphs into one map and measures them in em. Bake goes over the code points
 * twice: the first pass measures each box and gives it a place on a shelf, which settles the map's
 * height, and the second draws into a map of that size and records texture coordinates. Kerning
 * reads the font data again later, so the atlas keeps both the bytes and the reader's state.
 */
#include "platform/render/gl/FontAtlas.h"

#include <stb_truetype.h>

#include <algorithm>

namespace vantage {

namespace {
constexpr int kAtlasWidth = 1024;
// Empty texels around each glyph, so that filtering and the smaller mipmaps do not bleed neighbours in.
constexpr int kPadding = 3;
}  // namespace

// Defined here because the header only declares stbtt_fontinfo, and unique_ptr needs the full type
// to delete it.
FontAtlas::~FontAtlas() = default;

std::unique_ptr<FontAtlas> FontAtlas::Bake(std::vector<unsigned char> fontData) {
    std::unique_ptr<FontAtlas> atlas(new FontAtlas());
    // stbtt_fontinfo keeps a pointer into these bytes, so they must stay in place, unmodified, as
    // long as the atlas lives.
    atlas->data_ = std::move(fontData);
    atlas->info_ = std::make_unique<stbtt_fontinfo>();
    const unsigned char* data = atlas->data_.data();
    // Counting the fonts reads up to 12 bytes of header, so the size is tested first.
    if (atlas->data_.size() < 12 || stbtt_GetNumberOfFonts(data) < 1) {
        return nullptr;
    }
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || stbtt_InitFont(atlas->info_.get(), data, offset) == 0) {
        return nullptr;
    }
    const stbtt_fontinfo& info = *atlas->info_;
    // Turns font units into em: with 2048 units to the em, an advance of 1024 becomes 0.5. Only
    // the bitmaps use bakeScale.
    const float emScale = stbtt_ScaleForMappingEmToPixels(&info, 1.0f);
    const float bakeScale = emScale * kBakedEmPixels;

    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    atlas->ascent_ = static_cast<float>(ascent) * emScale;
    atlas->descent_ = static_cast<float>(descent) * emScale;
    // The descent is negative, so subtracting it adds the depth below the baseline.
    atlas->lineHeight_ = static_cast<float>(ascent - descent + lineGap) * emScale;

    // Shelves, left to right and bottom to top in glyph rows of the font's full height; the map is
    // written top row first as stb_truetype draws, and turned over at the end.
    struct Box {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        int x0 = 0;
        int y0 = 0;
    };
    std::array<Box, kLast - kFirst + 1> boxes{};
    int penX = kPadding;
    int penY = kPadding;
    int shelf = 0;
    for (char32_t c = kFirst; c <= kLast; ++c) {
        Glyph& glyph = atlas->glyphs_[c - kFirst];
        glyph.index = stbtt_FindGlyphIndex(&info, static_cast<int>(c));
        int advance = 0;
        int bearing = 0;
        stbtt_GetGlyphHMetrics(&info, glyph.index, &advance, &bearing);
        glyph.advance = static_cast<float>(advance) * emScale;
        Box& box = boxes[c - kFirst];
        int x1 = 0;
        int y1 = 0;
        stbtt_GetGlyphBitmapBox(&info, glyph.index, bakeScale, bakeScale, &box.x0, &box.y0, &x1, &y1);
        box.w = x1 - box.x0;
        box.h = y1 - box.y0;
        // A blank such as the space keeps its advance but takes no room in the map; the zero width
        // makes the second pass skip it.
        if (box.w <= 0 || box.h <= 0) {
            box.w = box.h = 0;
            continue;
        }
        // A 32-texel box at pen 990 needs 990 + 32 + 3 = 1025 texels, one too many, so it opens a
        // new shelf above the tallest glyph of this one.
        if (penX + box.w + kPadding > kAtlasWidth) {
            penX = kPadding;
            penY += shelf + kPadding;
            shelf = 0;
        }
        box.x = penX;
        box.y = penY;
        penX += box.w + kPadding;
        shelf = std::max(shelf, box.h);
    }
    // Doubling keeps the height a power of two: a need of 300 rows gives 512.
    int height = 64;
    while (height < penY + shelf + kPadding) {
        height *= 2;
    }
    atlas->width_ = kAtlasWidth;
    atlas->height_ = height;
    std::vector<std::uint8_t> topDown(
        static_cast<std::size_t>(kAtlasWidth) * static_cast<std::size_t>(height), 0);
    for (char32_t c = kFirst; c <= kLast; ++c) {
        const Box& box = boxes[c - kFirst];
        if (box.w == 0) {
            continue;
        }
        Glyph& glyph = atlas->glyphs_[c - kFirst];
        stbtt_MakeGlyphBitmap(&info, topDown.data() + box.y * kAtlasWidth + box.x, box.w, box.h, kAtlasWidth,
                              bakeScale, bakeScale, glyph.index);
        // In the turned-over map the glyph's rows run from height - y - h up to height - y.
        glyph.uvMin = {static_cast<float>(box.x) / kAtlasWidth,
                       static_cast<float>(height - box.y - box.h) / static_cast<float>(height)};
        glyph.uvMax = {static_cast<float>(box.x + box.w) / kAtlasWidth,
                       static_cast<float>(height - box.y) / static_cast<float>(height)};
        // stb_truetype's boxes run y down from the baseline.
        glyph.offset = {static_cast<float>(box.x0) / kBakedEmPixels,
                        -static_cast<float>(box.y0 + box.h) / kBakedEmPixels};
        glyph.size = {static_cast<float>(box.w) / kBakedEmPixels, static_cast<float>(box.h) / kBakedEmPixels};
    }
    atlas->coverage_.resize(topDown.size());
    for (int row = 0; row < height; ++row) {
        std::copy_n(topDown.begin() + (height - 1 - row) * kAtlasWidth, kAtlasWidth,
                    atlas->coverage_.begin() + row * kAtlasWidth);
    }
    return atlas;
}

const FontAtlas::Glyph& FontAtlas::Find(char32_t codepoint) const {
    // 127 to 159 are control codes, which have slots in the table but draw as '?'. Since '?' is
    // itself in the range, the index below always fits.
    if (codepoint < kFirst || codepoint > kLast || (codepoint >= 127 && codepoint < 160)) {
        codepoint = U'?';
    }
    return glyphs_[codepoint - kFirst];
}

float FontAtlas::Kerning(const Glyph& left, const Glyph& right) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(info_.get(), left.index, right.index)) *
           stbtt_ScaleForMappingEmToPixels(info_.get(), 1.0f);
}

}  // namespace vantage
