// Opening addresses on the Linux desktop: xdg-open started directly, the address one argument, no shell.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/services/UrlLauncher.h"

namespace vantage {

class SpawnUrlLauncher : public UrlLauncher {
public:
    // `program` is looked up on PATH unless it holds a '/'.
    explicit SpawnUrlLauncher(std::string program = "xdg-open");

    bool Launch(const std::string& address) override;
    void Reap() override;

    // Starts `program address` with no shell in between and returns its process id, or -1 (logged) when
    // it cannot be started. The caller waits for it.
    pid_t Spawn(const std::string& address) const;

private:
    std::string program_;
    std::vector<pid_t> running_;
};

}  // namespace vantage
