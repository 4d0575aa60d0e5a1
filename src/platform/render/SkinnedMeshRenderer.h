// Draws a body mesh that bends with its skeleton (characters, first-person arms); headless runs keep its
// mesh and materials only.
#pragma once

#include "platform/render/Renderer.h"

namespace vantage {

class SkinnedMeshRenderer final : public Renderer {
public:
    static void Describe(ComponentType& type);
};

}  // namespace vantage
