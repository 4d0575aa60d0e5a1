#include "platform/render/MeshRenderer.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

void MeshRenderer::Describe(ComponentType& type) {
    TypeBuilder<MeshRenderer> builder(type);
    DescribeRenderer(builder);
}

}  // namespace vantage
