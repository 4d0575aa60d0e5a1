/*
 * Forwards the static volume calls to the current engine's AudioSystem, which holds the value;
 * nothing is stored here.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace vantage {

void AudioListener::SetVolume(float volume) {
    Engine::Current().Get<AudioSystem>().SetListenerVolume(volume);
}

float AudioListener::Volume() {
    return Engine::Current().Get<AudioSystem>().ListenerVolume();
}

}  // namespace vantage
