#include "platform/PlatformTypes.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/data/AssetRegistry.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneEnvironment.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace vantage {

void RegisterPlatformTypes() {
    TypeRegistry::Of<Transform>();
    TypeRegistry::Of<Animator>();
    TypeRegistry::Of<ParticleSystem>();
    TypeRegistry::Of<Camera>();
    TypeRegistry::Of<Light>();
    TypeRegistry::Of<MeshRenderer>();
    TypeRegistry::Of<SkinnedMeshRenderer>();
    TypeRegistry::Of<SceneEnvironment>();
}

void RegisterPlatformAssetKinds(AssetRegistry& assets) {
    assets.AddKind<Mesh>("mesh", &Mesh::Define);
    // The primitive shapes are there without a definition: "mesh:box", "mesh:sphere", ...
    for (const auto& [name, shape] : EnumNames<PrimitiveShape>::kTable) {
        assets.Add("mesh", name, std::make_unique<Mesh>(Mesh::Primitive(shape)));
    }
    assets.AddKind<Material>("material", &Material::Define);
    assets.AddKind<AnimatorController>("controller", &AnimatorController::Define);
}

}  // namespace vantage
