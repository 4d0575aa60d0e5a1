/*
 * Fills the ad list on waking, from the deployment's promotions where there are some, and hands
 * out random entries. One link is shared by all callers, so GetLink belongs directly after the
 * ShowAd it goes with.
 */
#include "menu/InHouseAds.h"

#include "platform/data/TypeBuilder.h"
#include "platform/services/DeploymentSettings.h"
#include "platform/time/Random.h"
#include "platform/ui/Image.h"

namespace vantage {

Ref<InHouseAds> InHouseAds::Instance;

VANTAGE_COMPONENT(InHouseAds);

void InHouseAds::Awake() {
    Instance = this;
    if (!DeploymentSettings::Configured()) {
        // The scene's own pictures go too, which makes HasAds false.
        Ads.Clear();
        return;
    }
    const auto& promotions = DeploymentSettings::Promotions();
    if (!promotions.empty()) {
        Ads.Clear();
        for (const PromotedGame& game : promotions) {
            Ads.Add(AdData{game.title, game.link, game.picture});
        }
    }
}

void InHouseAds::ShowAd(Image& Img) {
    // The list must hold an ad here: the banner checks HasAds before it asks.
    const AdData& ad = Ads[Random::Range(0, Ads.Count())];
    Img.SetSprite(ad.AdImg);
    CurrentLink = ad.Link;
}

std::string InHouseAds::GetLink() {
    return CurrentLink;
}

}  // namespace vantage
