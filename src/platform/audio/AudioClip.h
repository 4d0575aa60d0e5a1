// A sound the game plays: mono samples at a sample rate, synthesized at load or read from a WAV file.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vantage {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;  // mono, -1 to 1

    // Seconds.
    float Length() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
    }

    // {"synth": "tone", "frequency": 440, ...} (see ClipSynth) or {"file": "sounds/shot.wav"}, a 16-bit PCM
    // WAV file inside `contentFolder`; throws LoadError naming the clip and what is wrong.
    static std::unique_ptr<AudioClip> Define(const std::string& name, const nlohmann::json& definition,
                                             const std::filesystem::path& contentFolder);
};

}  // namespace vantage
