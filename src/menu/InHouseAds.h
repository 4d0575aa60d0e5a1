// The list of cross-promotion ads that the menu banners draw from: the deployment's promoted games, or,
// when the deployment names none, the scene's pictures of the game's own modes.
#pragma once

#include <string>

#include "menu/AdData.h"
#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class Image;

class InHouseAds : public Component {
public:
    static Ref<InHouseAds> Instance;

    // Shows a randomly chosen ad in `Img` and remembers its link.
    void ShowAd(Image& Img);
    std::string GetLink();
    // False when the deployment settings could not be read: the banners then hide.
    bool HasAds() const { return Ads.Count() > 0; }
    VANTAGE_OPS(GetLink);

protected:
    void Awake() override;

private:
    List<AdData> Ads;
    VANTAGE_FIELDS(Ads);

    std::string CurrentLink;
};

}  // namespace vantage
