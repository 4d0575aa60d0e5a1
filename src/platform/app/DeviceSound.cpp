#include "platform/app/DeviceSound.h"

#include <memory>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/OpenAlBackend.h"
#include "platform/core/Engine.h"

namespace vantage {

void InstallDeviceSound(Engine& engine) {
    const AudioSystem* previous = engine.Find<AudioSystem>();
    const float volume = previous != nullptr ? previous->ListenerVolume() : 1.0f;
    engine.Install(std::make_unique<AudioSystem>(engine, OpenAlBackend::Open())).SetListenerVolume(volume);
}

}  // namespace vantage
