// Vibration for tests: the presets played, in order.
#pragma once

#include <vector>

#include "platform/services/HapticsSink.h"

namespace vantage {

class RecordingHapticsSink : public HapticsSink {
public:
    void Play(HapticPreset preset) override { played_.push_back(preset); }
    const std::vector<HapticPreset>& Played() const { return played_; }

private:
    std::vector<HapticPreset> played_;
};

}  // namespace vantage
