/*
 * Draws an ad from InHouseAds when enabled and again on a repeating call until disabled, keeping
 * its own copy of the link for the tap.
 */
#include "menu/ShowinHouseAd.h"

#include "menu/InHouseAds.h"
#include "platform/core/GameObject.h"
#include "platform/data/TypeBuilder.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Image.h"

namespace vantage {

VANTAGE_COMPONENT(ShowinHouseAd);

void ShowinHouseAd::OnEnable() {
    // InHouseAds must have woken before a banner is enabled.
    if (!InHouseAds::Instance->HasAds()) {
        GetGameObject().SetActive(false);
        return;
    }
    // The repeating call first comes after ten seconds, so the first ad is drawn here.
    RefreshAd();
    InvokeRepeating("RefreshAd", 10.0f, 10.0f);
}

void ShowinHouseAd::OnDisable() {
    CancelInvoke("RefreshAd");
}

void ShowinHouseAd::RefreshAd() {
    InHouseAds& ads = *InHouseAds::Instance;
    ads.ShowAd(*MyImg);
    // Copied at once, since another banner's ShowAd overwrites the shared link.
    MyLink = ads.GetLink();
}

void ShowinHouseAd::OnClickAd() {
    // A banner of the game's own modes has no link and opens nothing.
    if (!MyLink.empty()) {
        UrlOpener::Open(MyLink);
    }
}

}  // namespace vantage
