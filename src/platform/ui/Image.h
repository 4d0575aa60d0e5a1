// A UI picture: a sprite tinted by a colour, drawn whole, nine-sliced, or filled to a fraction (a health
// bar).
#pragma once

#include "platform/data/Asset.h"
#include "platform/data/FieldTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace vantage {

enum class ImageType { Simple, Sliced, Filled };
// Filled images grow from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

template <>
struct EnumNames<ImageType> {
    static constexpr std::pair<const char*, ImageType> kTable[] = {
        {"simple", ImageType::Simple}, {"sliced", ImageType::Sliced}, {"filled", ImageType::Filled}};
};
template <>
struct EnumNames<FillMethod> {
    static constexpr std::pair<const char*, FillMethod> kTable[] = {{"horizontal", FillMethod::Horizontal},
                                                                    {"vertical", FillMethod::Vertical},
                                                                    {"radial360", FillMethod::Radial360}};
};

class Image final : public Graphic {
public:
    static void Describe(ComponentType& type);

    Asset<Sprite> GetSprite() const { return sprite_; }
    void SetSprite(Asset<Sprite> sprite) { sprite_ = sprite; }
    ImageType GetImageType() const { return imageType_; }
    void SetImageType(ImageType type) { imageType_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }

    // Always within 0..1: values outside are clamped as they are set, a scene's value as it is read.
    float FillAmount() const;
    void SetFillAmount(float amount);

private:
    Asset<Sprite> sprite_;
    ImageType imageType_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    VANTAGE_FIELDS(sprite_, (imageType_, "Type"), fillMethod_, fillAmount_);
};

}  // namespace vantage
