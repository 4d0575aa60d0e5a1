#include "platform/PlatformTypes.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/data/AssetRegistry.h"

namespace vantage {

void RegisterPlatformTypes() { TypeRegistry::Of<Transform>(); }

void RegisterPlatformAssetKinds(AssetRegistry&) {}

}  // namespace vantage
