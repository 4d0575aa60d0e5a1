#include "platform/render/gl/ShadowScenery.h"

#include <cstddef>

namespace vantage {

namespace {
bool SameCaster(const ShadowScenery::Caster& a, const ShadowScenery::Caster& b) {
    return a.renderer == b.renderer && a.mesh == b.mesh && a.moveStamp == b.moveStamp;
}

// Marks the casters that appear, unchanged, in `earlier` (a list in the same world order, so one walk
// finds them). A caster listed in a new place (disabled and enabled again) counts as changed, which only
// costs drawing it again. Returns whether every entry of `earlier` was found unchanged.
bool MarkUnchanged(const std::vector<ShadowScenery::Caster>& earlier,
                   const std::vector<ShadowScenery::Caster>& casters, std::vector<bool>& unchanged) {
    unchanged.assign(casters.size(), false);
    std::size_t next = 0;
    std::size_t found = 0;
    for (std::size_t i = 0; i < casters.size(); ++i) {
        std::size_t at = next;
        while (at < earlier.size() && earlier[at].renderer != casters[i].renderer) {
            ++at;
        }
        if (at == earlier.size()) {
            continue;
        }
        next = at + 1;
        if (SameCaster(casters[i], earlier[at])) {
            unchanged[i] = true;
            ++found;
        }
    }
    return found == earlier.size();
}
}  // namespace

ShadowScenery::Plan ShadowScenery::Update(const glm::mat4& lightViewProjection,
                                          const std::vector<Caster>& casters, std::vector<bool>& kept) {
    const bool lightStill = lightViewProjection == previousLight_;
    Plan plan = Plan::DrawAll;
    if (valid_ && lightViewProjection == light_ && MarkUnchanged(members_, casters, kept)) {
        plan = Plan::Reuse;
    } else if (lightStill) {
        // What stood still since the last frame becomes the kept scenery.
        MarkUnchanged(previous_, casters, kept);
        members_.clear();
        for (std::size_t i = 0; i < casters.size(); ++i) {
            if (kept[i]) {
                members_.push_back(casters[i]);
            }
        }
        light_ = lightViewProjection;
        valid_ = true;
        plan = Plan::Redraw;
    } else {
        kept.assign(casters.size(), false);
        valid_ = false;
    }
    previous_ = casters;
    previousLight_ = lightViewProjection;
    return plan;
}

void ShadowScenery::Forget() {
    valid_ = false;
    previous_.clear();
    previousLight_ = glm::mat4(0.0f);
}

}  // namespace vantage
