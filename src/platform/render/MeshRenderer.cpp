#include "platform/render/MeshRenderer.h"

namespace vantage {

void MeshRenderer::Describe(ComponentType& type) {
    TypeBuilder<MeshRenderer> builder(type);
    DescribeRenderer(builder);
}

}  // namespace vantage
