/*
 * Keeps at most one editable copy per shared material, keyed by the asset's address, so an edit
 * reaches everything that reads through the library.
 */
#include "platform/render/MaterialLibrary.h"

#include "platform/core/Engine.h"

namespace vantage {

MaterialLibrary& MaterialLibrary::Current() {
    return Engine::Current().Get<MaterialLibrary>();
}

Material& MaterialLibrary::Edit(const Asset<Material>& material) {
    std::unique_ptr<Material>& state = edited_[&*material];
    if (!state) {
        state = std::make_unique<Material>(*material);
    }
    return *state;
}

const Material& MaterialLibrary::Read(const Asset<Material>& material) const {
    // Looks up without inserting, so reading alone makes no copy.
    auto found = edited_.find(&*material);
    return found == edited_.end() ? *material : *found->second;
}

}  // namespace vantage
