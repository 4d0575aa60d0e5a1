// What plays the game's vibrations: the log on the desktop, the vibration API on the web, a recording in
// tests.
#pragma once

#include <string_view>

namespace vantage {

enum class HapticPreset { MediumImpact, Success, Warning };

// "medium impact", "success", "warning".
std::string_view HapticPresetName(HapticPreset preset);

class HapticsSink {
public:
    virtual ~HapticsSink() = default;
    virtual void Play(HapticPreset preset) = 0;
};

}  // namespace vantage
