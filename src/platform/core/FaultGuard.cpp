#include "platform/core/FaultGuard.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace vantage {

void FaultGuard::Report(const Component* component, std::string_view what, std::string_view cause) {
    std::string line = "fault in ";
    if (component != nullptr) {
        line += component->GetGameObject().Path();
        line += " (";
        line += component->Type().Name();
        line += ") ";
    }
    line += what;
    line += ": ";
    line += cause;
    Log::Error(line);
}

}  // namespace vantage
