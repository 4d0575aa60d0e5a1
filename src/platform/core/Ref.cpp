/*
 * Turns a failed checked dereference into a SceneFault that names the target's type and carries
 * the reference's address.
 */
#include "platform/core/Ref.h"

#include "platform/core/TypeName.h"

namespace vantage {

void ThrowMissingReference(const std::type_info& type, const void* where, bool stale) {
    throw SceneFault((stale ? "stale reference to " : "missing reference to ") + ReadableTypeName(type) +
                         (stale ? " (destroyed)" : ""),
                     where);
}

}  // namespace vantage
