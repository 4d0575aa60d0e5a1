// Makes the engine's own component types and asset kinds known by name to scene files.
#pragma once

namespace vantage {

class AssetRegistry;

void RegisterPlatformTypes();
void RegisterPlatformAssetKinds(AssetRegistry& assets);

}  // namespace vantage
