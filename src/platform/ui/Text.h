// A UI label: a string drawn at a font size, in a colour, aligned inside its rectangle.
#pragma once

#include <string>

#include "platform/data/FieldTypes.h"
#include "platform/ui/Graphic.h"

namespace vantage {

// The name gives the vertical place first and the horizontal one second, so MiddleRight is centred
// in height and flush with the right edge.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

template <>
struct EnumNames<TextAlignment> {
    // Pairs each enumerator with its text name; one added above needs a row here to have a name as
    // well.
    static constexpr std::pair<const char*, TextAlignment> kTable[] = {
        {"upper-left", TextAlignment::UpperLeft},       {"upper-center", TextAlignment::UpperCenter},
        {"upper-right", TextAlignment::UpperRight},     {"middle-left", TextAlignment::MiddleLeft},
        {"middle-center", TextAlignment::MiddleCenter}, {"middle-right", TextAlignment::MiddleRight},
        {"lower-left", TextAlignment::LowerLeft},       {"lower-center", TextAlignment::LowerCenter},
        {"lower-right", TextAlignment::LowerRight}};
};

class Text final : public Graphic {
public:
    static void Describe(ComponentType& type);

    const std::string& GetText() const { return text_; }
    // Taken by value and moved into place, so a temporary string is handed over without copying
    // its characters.
    void SetText(std::string text) { text_ = std::move(text); }
    // In canvas units.
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }

private:
    std::string text_;
    int fontSize_ = 14;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
    // Text::Describe takes this class's own fields from this list, so a new member that should be
    // described must be added here too.
    VANTAGE_FIELDS(text_, fontSize_, alignment_);
};

}  // namespace vantage
