#include "platform/PlatformTypes.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/data/AssetRegistry.h"
#include "platform/services/VideoPlayer.h"

namespace vantage {

void RegisterPlatformTypes() {
    TypeRegistry::Of<Transform>();
    TypeRegistry::Of<AudioSource>();
    TypeRegistry::Of<VideoPlayer>();
}

void RegisterPlatformAssetKinds(AssetRegistry& assets) {
    assets.AddKind<AudioClip>("clip", [&assets](const std::string& name, const nlohmann::json& definition) {
        return AudioClip::Define(name, definition, assets.ContentFolder());
    });
}

}  // namespace vantage
