#include "platform/render/MeshRenderer.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

VANTAGE_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(ComponentType& type) {
    using C = MeshRenderer;
    TypeBuilder<C> builder(type);
    DescribeRenderer(builder);
}

}  // namespace vantage
