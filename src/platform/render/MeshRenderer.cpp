/*
 * Applies the component macro to MeshRenderer, whose members all come from Renderer.
 */
#include "platform/render/MeshRenderer.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

VANTAGE_COMPONENT(MeshRenderer);

}  // namespace vantage
