/*
 * Writes the preset's name to the log as an information line.
 */
#include "platform/services/LogHapticsSink.h"

#include <string>

#include "platform/core/Log.h"

namespace vantage {

void LogHapticsSink::Play(HapticPreset preset) {
    Log::Info("haptic: " + std::string(HapticPresetName(preset)));
}

}  // namespace vantage
