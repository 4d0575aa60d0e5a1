// Makes the engine's own asset kinds known by name to scene files.
#pragma once

namespace vantage {

class AssetRegistry;

void RegisterPlatformAssetKinds(AssetRegistry& assets);

}  // namespace vantage
