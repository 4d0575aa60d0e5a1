// The run-time state of shared material assets: what game code changes on a shared material (a scrolling
// water texture, the sky) every renderer drawing that asset shows, while the loaded asset stays as defined.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/core/Subsystem.h"
#include "platform/data/Asset.h"
#include "platform/render/Material.h"

namespace vantage {

class Engine;

class MaterialLibrary : public Subsystem {
public:
    explicit MaterialLibrary(Engine&) {}

    static MaterialLibrary& Current();

    // The editable state of a shared material, made from the asset on first use; it lasts as long as the
    // engine, across scene loads. Faults on a null asset.
    Material& Edit(const Asset<Material>& material);
    // What renderers draw for a shared material: its edited state if it has one, else the asset itself.
    const Material& Read(const Asset<Material>& material) const;

private:
    std::unordered_map<const Material*, std::unique_ptr<Material>> edited_;
};

}  // namespace vantage
