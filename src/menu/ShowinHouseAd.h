// A menu banner: shows a random ad, changes it every ten seconds while shown, opens its link when tapped.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class Image;

class ShowinHouseAd : public Component {
public:
    void OnClickAd();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshAd();
    VANTAGE_OPS(RefreshAd, OnClickAd);

    Ref<Image> MyImg;
    VANTAGE_FIELDS(MyImg);

    std::string MyLink;
};

}  // namespace vantage
