/*
 * Lists the renderer in RenderWorld while it is enabled and decides what each material slot draws.
 * materials_ and copies_ are matched by slot, but copies_ may be shorter, since only GetMaterial
 * sizes it; the other methods check its size before indexing.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Engine.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/RenderWorld.h"

namespace vantage {

void Renderer::OnEnable() {
    GetEngine().Get<RenderWorld>().Add(*this);
}
void Renderer::OnDisable() {
    GetEngine().Get<RenderWorld>().Remove(*this);
}

void Renderer::SetMaterial(Asset<Material> material, int index) {
    // A renderer without materials draws plain white; swapping its look in gives it its first slot.
    if (index == 0 && materials_.Count() == 0) {
        materials_.Add(material);
        return;
    }
    materials_[index] = material;
    if (static_cast<std::size_t>(index) < copies_.size()) {
        copies_[static_cast<std::size_t>(index)].reset();
    }
}

void Renderer::SetMaterials(const List<Asset<Material>>& materials) {
    materials_ = materials;
    // Copies made from the old materials would otherwise keep hiding the new ones.
    copies_.clear();
}

Material& Renderer::GetMaterial(int index) {
    // Read first, so that an index past the materials faults here, before it reaches copies_.
    const Asset<Material> shared = materials_[index];
    // Growing moves the owning pointers, not the materials, so references returned for other slots
    // stay good.
    copies_.resize(static_cast<std::size_t>(materials_.Count()));
    std::unique_ptr<Material>& copy = copies_[static_cast<std::size_t>(index)];
    if (!copy) {
        copy = std::make_unique<Material>(GetEngine().Get<MaterialLibrary>().Read(shared));
    }
    return *copy;
}

const Material& Renderer::DrawnMaterial(int index) const {
    static const Material kPlain("plain");
    const Asset<Material> shared = materials_[index];
    if (static_cast<std::size_t>(index) < copies_.size() && copies_[static_cast<std::size_t>(index)]) {
        return *copies_[static_cast<std::size_t>(index)];
    }
    if (!shared) {
        return kPlain;
    }
    return GetEngine().Get<MaterialLibrary>().Read(shared);
}

}  // namespace vantage
