/*
 * Logs the address and reports success, so callers carry on as usual.
 */
#include "platform/services/LogUrlLauncher.h"

#include "platform/core/Log.h"

namespace vantage {

bool LogUrlLauncher::Launch(const std::string& address) {
    Log::Info("url: open " + address);
    return true;
}

}  // namespace vantage
