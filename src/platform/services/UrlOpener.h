// Opens the game's store page and promotion links in the system's browser or app store, safely.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Subsystem.h"
#include "platform/services/UrlLauncher.h"

namespace vantage {

class Engine;

class UrlOpener : public Subsystem {
public:
    static constexpr std::size_t kMaxLength = 2048;

    // Logs the addresses until the runner installs the machine's own launcher.
    explicit UrlOpener(Engine& engine);

    template <class L>
    L& InstallLauncher(std::unique_ptr<L> launcher) {
        L& installed = *launcher;
        launcher_ = std::move(launcher);
        return installed;
    }

    // Only "https://", "http://", "market://" and "itms-apps://" addresses (any letter case in the scheme),
    // at most kMaxLength bytes, with no spaces or control characters, are handed on; anything else is
    // refused with a log line. True when the address was handed on.
    static bool Open(std::string_view address);
    // Why an address would be refused; empty when it would be opened.
    static std::optional<std::string> Problem(std::string_view address);

    void EndFrame() override { launcher_->Reap(); }

private:
    std::unique_ptr<UrlLauncher> launcher_;
};

}  // namespace vantage
