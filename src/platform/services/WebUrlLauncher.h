// Opening addresses from the browser game: a new tab, which cannot reach back into the game's page.
#pragma once

#include "platform/services/UrlLauncher.h"

namespace vantage {

class WebUrlLauncher : public UrlLauncher {
public:
    bool Launch(const std::string& address) override;
};

}  // namespace vantage
