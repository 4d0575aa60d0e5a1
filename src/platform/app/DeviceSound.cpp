/*
 * Swaps the engine's audio system for one on a device backend, carrying the listener volume
 * across; the one-argument form opens OpenAL and hands it to the other.
 */
#include "platform/app/DeviceSound.h"

#include <memory>
#include <utility>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/OpenAlBackend.h"
#include "platform/core/Engine.h"

namespace vantage {

void InstallDeviceSound(Engine& engine) {
    InstallDeviceSound(engine, OpenAlBackend::Open());
}

void InstallDeviceSound(Engine& engine, std::unique_ptr<AudioBackend> device) {
    const AudioSystem* previous = engine.Find<AudioSystem>();
    // Read before Install replaces the system `previous` points to.
    const float volume = previous != nullptr ? previous->ListenerVolume() : 1.0f;
    engine.Install(std::make_unique<AudioSystem>(engine, std::move(device))).SetListenerVolume(volume);
}

}  // namespace vantage
