// Opening addresses in tests: the addresses handed on, in order.
#pragma once

#include <vector>

#include "platform/services/UrlLauncher.h"

namespace vantage {

class RecordingUrlLauncher : public UrlLauncher {
public:
    bool Launch(const std::string& address) override {
        opened_.push_back(address);
        return true;
    }
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace vantage
