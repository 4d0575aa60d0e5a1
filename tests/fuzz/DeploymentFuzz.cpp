// Untrusted bytes as the deployment file: each is read whole or refused with a log line, and whatever is
// kept is an address the URL opener accepts.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/DeploymentSettings.h"
#include "platform/services/UrlOpener.h"

namespace {
bool Openable(const std::string& address) {
    return address.empty() || !vantage::UrlOpener::Problem(address);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        vantage::Log::SetSink([](vantage::LogLevel, std::string_view) {});
        return true;
    }();
    static_cast<void>(quiet);
    vantage::Engine engine;
    auto& settings = engine.Get<vantage::DeploymentSettings>();
    const bool read = settings.Read(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    if (read != vantage::DeploymentSettings::Configured() ||
        !Openable(vantage::DeploymentSettings::StorePage())) {
        std::abort();
    }
    for (const auto& game : vantage::DeploymentSettings::Promotions()) {
        if (!Openable(game.link) || !game.picture) {
            std::abort();
        }
    }
    return 0;
}
