// Vibration where the machine has none: each preset played becomes one log line.
#pragma once

#include "platform/services/HapticsSink.h"

namespace vantage {

class LogHapticsSink : public HapticsSink {
public:
    void Play(HapticPreset preset) override;
};

}  // namespace vantage
