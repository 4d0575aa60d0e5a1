#include "platform/PlatformTypes.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/data/AssetRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace vantage {

void RegisterPlatformTypes() {
    TypeRegistry::Of<Transform>();
    TypeRegistry::Of<BoxCollider>();
    TypeRegistry::Of<SphereCollider>();
    TypeRegistry::Of<CapsuleCollider>();
    TypeRegistry::Of<MeshCollider>();
    TypeRegistry::Of<Rigidbody>();
}

void RegisterPlatformAssetKinds(AssetRegistry&) {}

}  // namespace vantage
