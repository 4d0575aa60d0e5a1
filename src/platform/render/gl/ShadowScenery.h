// Which of the shadow map's casters stay in a kept map of the still scenery, and when that map must be drawn
// again: the scenery and the sun rarely move, so most frames copy the kept map and draw only what moves
// (soldiers, held guns, swinging doors) over it.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

namespace vantage {

class ShadowScenery {
public:
    // One caster of a frame: its renderer and mesh stand for who it is, the stamp for where it stands.
    struct Caster {
        const void* renderer = nullptr;
        const void* mesh = nullptr;
        std::uint64_t moveStamp = 0;
    };
    enum class Plan {
        // The light's box moved since the last frame: every caster into the frame's map, nothing kept.
        DrawAll,
        // Draw the kept map again from the casters marked kept, copy it, then the others over it.
        Redraw,
        // The kept map still shows the casters marked kept: copy it, then the others over it.
        Reuse,
    };

    // Called once a frame with the frame's casters in the order the world lists them. `kept` is filled with
    // one flag per caster: true for those in the kept map (not drawn again this frame).
    Plan Update(const glm::mat4& lightViewProjection, const std::vector<Caster>& casters,
                std::vector<bool>& kept);
    // The next frame draws everything again (the map's texture was lost, or shadows were off).
    void Forget();

private:
    std::vector<Caster> members_;   // what the kept map shows, in world order
    std::vector<Caster> previous_;  // the last frame's casters
    glm::mat4 light_{0.0f};
    glm::mat4 previousLight_{0.0f};
    bool valid_ = false;
};

}  // namespace vantage
