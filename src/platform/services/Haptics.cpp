/*
 * Play finds the current engine's Haptics and passes the preset to whichever sink is installed.
 */
#include "platform/services/Haptics.h"

#include "platform/core/Engine.h"
#include "platform/services/LogHapticsSink.h"

namespace vantage {

Haptics::Haptics(Engine&) : sink_(std::make_unique<LogHapticsSink>()) {}

void Haptics::Play(HapticPreset preset) {
    Engine::Current().Get<Haptics>().sink_->Play(preset);
}

}  // namespace vantage
