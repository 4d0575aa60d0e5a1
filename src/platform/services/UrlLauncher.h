// What hands a checked address to the system's browser or app store.
#pragma once

#include <string>

namespace vantage {

class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // The address has passed UrlOpener's checks. False when it could not be handed on.
    virtual bool Launch(const std::string& address) = 0;
    // Once a frame: lets go of helper programs that have finished.
    virtual void Reap() {}
};

}  // namespace vantage
