// Opening addresses in headless runs: each address becomes a log line and nothing is started.
#pragma once

#include "platform/services/UrlLauncher.h"

namespace vantage {

class LogUrlLauncher : public UrlLauncher {
public:
    bool Launch(const std::string& address) override;
};

}  // namespace vantage
