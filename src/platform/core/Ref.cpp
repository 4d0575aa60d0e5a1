#include "platform/core/Ref.h"

#include "platform/core/TypeName.h"

namespace vantage {

void ThrowMissingReference(const std::type_info& type) {
    throw SceneFault("missing reference to " + ReadableTypeName(type));
}

}  // namespace vantage
