#include "platform/PlatformTypes.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/data/AssetRegistry.h"
#include "platform/services/VideoPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace vantage {

void RegisterPlatformTypes() {
    TypeRegistry::Of<Transform>();
    TypeRegistry::Of<AudioSource>();
    TypeRegistry::Of<VideoPlayer>();
    TypeRegistry::Of<Canvas>();
    TypeRegistry::Of<RectTransform>();
    TypeRegistry::Of<Image>();
    TypeRegistry::Of<Text>();
    TypeRegistry::Of<Slider>();
    TypeRegistry::Of<Button>();
    TypeRegistry::Of<EventTrigger>();
}

void RegisterPlatformAssetKinds(AssetRegistry& assets) {
    assets.AddKind<AudioClip>("clip", [&assets](const std::string& name, const nlohmann::json& definition) {
        return AudioClip::Define(name, definition, assets.ContentFolder());
    });
    assets.AddKind<Sprite>("sprite", &Sprite::Define);
}

}  // namespace vantage
