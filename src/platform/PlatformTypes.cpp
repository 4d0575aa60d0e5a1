/*
 * Registers six asset kinds, each as a name with a function that builds the asset from its JSON
 * definition. Clips and models also need the content folder, so a lambda adds it, while the other
 * kinds pass their Define directly.
 */
#include "platform/PlatformTypes.h"

#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/data/AssetRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Model.h"
#include "platform/ui/Sprite.h"

namespace vantage {

void RegisterPlatformAssetKinds(AssetRegistry& assets) {
    // The lambda holds the registry by reference and asks for the folder when it runs, not at
    // registration.
    assets.AddKind<AudioClip>("clip", [&assets](const std::string& name, const nlohmann::json& definition) {
        return AudioClip::Define(name, definition, assets.ContentFolder());
    });
    assets.AddKind<Sprite>("sprite", &Sprite::Define);
    assets.AddKind<Mesh>("mesh", &Mesh::Define);
    // The primitive shapes are there without a definition: "mesh:box", "mesh:sphere", ...
    for (const auto& [name, shape] : EnumNames<PrimitiveShape>::kTable) {
        // Built here from the enum's name table, so a shape added to that table becomes a mesh
        // under its name.
        assets.Add("mesh", name, std::make_unique<Mesh>(Mesh::Primitive(shape)));
    }
    assets.AddKind<Material>("material", &Material::Define);
    assets.AddKind<AnimatorController>("controller", &AnimatorController::Define);
    assets.AddKind<Model>("model", [&assets](const std::string& name, const nlohmann::json& definition) {
        return Model::Define(name, definition, assets.ContentFolder());
    });
}

}  // namespace vantage
