// Places the glyphs of a UI label inside its rectangle: words wrapped at the rectangle's width, lines
// aligned as the label asks.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/gl/FontAtlas.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"

namespace vantage {

// Text is UTF-8; a malformed byte counts as one unknown character. Lines break at '\n' and, when a line
// would pass the rectangle's width, at its last space; a word longer than the width stays whole and runs
// past the edge, and so do lines below the rectangle: nothing the game writes is cut off. Sizes and
// positions are in the rectangle's units (canvas units), the font size being the em.
class TextLayout {
public:
    struct Quad {
        Rect rect;
        glm::vec2 uvMin{0.0f};
        glm::vec2 uvMax{0.0f};
    };

    // Replaces the contents of `quads` (whose capacity is kept, so a label laid out every frame does not
    // allocate once it has been shown).
    static void Lay(const FontAtlas& font, std::string_view text, float fontSize, TextAlignment alignment,
                    const Rect& box, std::vector<Quad>& quads);
    // The width of the text's first line, unwrapped.
    static float LineWidth(const FontAtlas& font, std::string_view text, float fontSize);
    static int LineCount(const FontAtlas& font, std::string_view text, float fontSize, float maxWidth);

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;   // past the last character drawn
        std::size_t next = 0;  // where the following line begins
        float width = 0.0f;
    };
    static Line NextLine(const FontAtlas& font, std::string_view text, std::size_t start, float fontSize,
                         float maxWidth);
};

}  // namespace vantage
