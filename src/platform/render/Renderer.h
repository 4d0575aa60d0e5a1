// Base of the components that draw a mesh: the mesh, its shared materials and the renderer's own copies.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/List.h"
#include "platform/data/Asset.h"
#include "platform/data/FieldTypes.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace vantage {

class Renderer : public Component {
public:
    Asset<Mesh> GetMesh() const { return mesh_; }
    void SetMesh(Asset<Mesh> mesh) { mesh_ = mesh; }

    int MaterialCount() const { return materials_.Count(); }
    // Fault on an index past the materials.
    Asset<Material> SharedMaterial(int index = 0) const { return materials_[index]; }
    // Puts a shared material in a slot; the slot's own copy, if any, goes with the old material. Slot 0 of a
    // renderer without materials is made by it; any other slot past the materials faults.
    void SetMaterial(Asset<Material> material, int index = 0);
    void SetMaterials(const List<Asset<Material>>& materials);
    // This renderer's own copy of a slot's material, made on first use from what the shared material shows
    // then; changes to it (colour, texture offset) show on this renderer only. Faults on an index past the
    // materials or an empty slot.
    Material& GetMaterial(int index = 0);
    // What the slot draws: the renderer's own copy, else the shared material, else plain white.
    const Material& DrawnMaterial(int index) const;
    // Whether the mesh goes into the sun's shadow map; flat ground that only receives shadows stays out,
    // which spares the map's largest surfaces.
    bool CastShadows() const { return castShadows_; }
    void SetCastShadows(bool cast) { castShadows_ = cast; }

protected:
    Renderer() = default;

    void OnEnable() override;
    void OnDisable() override;

private:
    Asset<Mesh> mesh_;
    List<Asset<Material>> materials_;
    bool castShadows_ = true;
    VANTAGE_FIELDS(mesh_, materials_, castShadows_);

    std::vector<std::unique_ptr<Material>> copies_;  // by slot; null where the slot draws the shared one
};

}  // namespace vantage
