// The game's vibration feedback: three presets, played through whatever the machine offers.
#pragma once

#include <memory>

#include "platform/core/Subsystem.h"
#include "platform/services/HapticsSink.h"

namespace vantage {

class Engine;

class Haptics : public Subsystem {
public:
    // Logs each preset until the runner installs the machine's own sink.
    explicit Haptics(Engine& engine);

    template <class S>
    S& InstallSink(std::unique_ptr<S> sink) {
        S& installed = *sink;
        sink_ = std::move(sink);
        return installed;
    }

    static void Play(HapticPreset preset);

private:
    std::unique_ptr<HapticsSink> sink_;
};

}  // namespace vantage
