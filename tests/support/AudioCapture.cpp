/*
 * Swaps a recording silent backend into the engine's audio and hands it to the test.
 */
#include "support/AudioCapture.h"

#include <memory>

#include "platform/audio/AudioSystem.h"

namespace vantage::test {

SilentAudioBackend& CaptureAudio(Engine& engine) {
    auto backend = std::make_unique<SilentAudioBackend>();
    backend->SetRecording(true);
    // Taken before the move, since the audio system owns the backend from then on.
    SilentAudioBackend& capture = *backend;
    engine.Install(std::make_unique<AudioSystem>(engine, std::move(backend)));
    return capture;
}

}  // namespace vantage::test
