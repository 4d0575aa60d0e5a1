// The player's ears: the overall volume that scales every sound of the game, music included.
#pragma once

namespace vantage {

class AudioListener {
public:
    // 0 silences everything, 1 is full volume; kept across scene loads.
    static void SetVolume(float volume);
    static float Volume();
};

}  // namespace vantage
