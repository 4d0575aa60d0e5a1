// Draws a mesh with its materials at its object's place: props, vehicles, targets, scenery.
#pragma once

#include "platform/render/Renderer.h"

namespace vantage {

class MeshRenderer final : public Renderer {};

}  // namespace vantage
