#include "menu/ShowinHouseAd.h"

#include "menu/InHouseAds.h"
#include "platform/core/GameObject.h"
#include "platform/data/TypeBuilder.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Image.h"

namespace vantage {

void ShowinHouseAd::Describe(ComponentType& type) {
    TypeBuilder<ShowinHouseAd>(type)
        .Field("MyImg", &ShowinHouseAd::MyImg)
        .Op("RefreshAd", &ShowinHouseAd::RefreshAd)
        .Op("OnClickAd", &ShowinHouseAd::OnClickAd);
}

void ShowinHouseAd::OnEnable() {
    if (!InHouseAds::Instance->HasAds()) {
        GetGameObject().SetActive(false);
        return;
    }
    RefreshAd();
    InvokeRepeating("RefreshAd", 10.0f, 10.0f);
}

void ShowinHouseAd::OnDisable() {
    CancelInvoke("RefreshAd");
}

void ShowinHouseAd::RefreshAd() {
    InHouseAds& ads = *InHouseAds::Instance;
    ads.ShowAd(*MyImg);
    MyLink = ads.GetLink();
}

void ShowinHouseAd::OnClickAd() {
    // A banner of the game's own modes has no link and opens nothing.
    if (!MyLink.empty()) {
        UrlOpener::Open(MyLink);
    }
}

}  // namespace vantage
