#include "platform/PlatformTypes.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/data/AssetRegistry.h"
#include "platform/ui/Sprite.h"

namespace vantage {

void RegisterPlatformTypes() { TypeRegistry::Of<Transform>(); }

void RegisterPlatformAssetKinds(AssetRegistry& assets) { assets.AddKind<Sprite>("sprite", &Sprite::Define); }

}  // namespace vantage
