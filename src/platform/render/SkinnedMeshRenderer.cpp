#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

void SkinnedMeshRenderer::Describe(ComponentType& type) {
    TypeBuilder<SkinnedMeshRenderer> builder(type);
    DescribeRenderer(builder);
}

}  // namespace vantage
