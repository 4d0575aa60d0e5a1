// The sound of a window or a page: the engine's audio on the device's OpenAL output.
#pragma once

#include <memory>

namespace vantage {

class AudioBackend;
class Engine;

// Replaces the engine's audio system with one playing on the device's OpenAL output (silent, with one
// warning, when the device has none), keeping the listener volume set so far. Voices playing on the old
// system are dropped, so runners call it before the first scene loads.
void InstallDeviceSound(Engine& engine);
// The same with the device's backend opened beforehand (OpenAlBackend::Open, or TryOpen then OrSilent).
void InstallDeviceSound(Engine& engine, std::unique_ptr<AudioBackend> device);

}  // namespace vantage
