#include "platform/PlatformTypes.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/data/AssetRegistry.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneEnvironment.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/services/DailyRewardCalendar.h"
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
    TypeRegistry::Of<DailyRewardCalendar>();
    TypeRegistry::Of<Canvas>();
    TypeRegistry::Of<RectTransform>();
    TypeRegistry::Of<Image>();
    TypeRegistry::Of<Text>();
    TypeRegistry::Of<Slider>();
    TypeRegistry::Of<Button>();
    TypeRegistry::Of<EventTrigger>();
    TypeRegistry::Of<Animator>();
    TypeRegistry::Of<ParticleSystem>();
    TypeRegistry::Of<Camera>();
    TypeRegistry::Of<Light>();
    TypeRegistry::Of<MeshRenderer>();
    TypeRegistry::Of<SkinnedMeshRenderer>();
    TypeRegistry::Of<SceneEnvironment>();
    TypeRegistry::Of<BoxCollider>();
    TypeRegistry::Of<SphereCollider>();
    TypeRegistry::Of<CapsuleCollider>();
    TypeRegistry::Of<MeshCollider>();
    TypeRegistry::Of<Rigidbody>();
}

void RegisterPlatformAssetKinds(AssetRegistry& assets) {
    assets.AddKind<AudioClip>("clip", [&assets](const std::string& name, const nlohmann::json& definition) {
        return AudioClip::Define(name, definition, assets.ContentFolder());
    });
    assets.AddKind<Sprite>("sprite", &Sprite::Define);
    assets.AddKind<Mesh>("mesh", &Mesh::Define);
    // The primitive shapes are there without a definition: "mesh:box", "mesh:sphere", ...
    for (const auto& [name, shape] : EnumNames<PrimitiveShape>::kTable) {
        assets.Add("mesh", name, std::make_unique<Mesh>(Mesh::Primitive(shape)));
    }
    assets.AddKind<Material>("material", &Material::Define);
    assets.AddKind<AnimatorController>("controller", &AnimatorController::Define);
}

}  // namespace vantage
