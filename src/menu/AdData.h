// One cross-promotion ad: the promoted game, the address its banner opens and the banner picture.
#pragma once

#include <string>

#include "platform/data/Asset.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

struct Sprite;

struct AdData {
    std::string GameTitle;
    // Empty: the banner opens nothing.
    std::string Link;
    Asset<Sprite> AdImg;
    VANTAGE_FIELDS(GameTitle, Link, AdImg);
};

}  // namespace vantage
