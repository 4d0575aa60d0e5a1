// The game's sound synthesizer: checks a recipe and its parameters at load and makes the clip on first use.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/audio/AudioClip.h"

namespace vantage {

// Recipes and their parameters (seconds, hertz, volume 0 to 1, decay per second), defaults in brackets:
//   "tone"        frequency [440], decay [0], wave "sine" | "square" | "triangle" | "saw" [sine], length
//   [0.5] "noise_burst" decay [10], cutoff (low-pass, 0 for none) [0], seed [1], length [0.3] "click"
//   frequency [1500], decay [250], length [0.02] "sweep"       from [880], to [220], decay [0], wave [sine],
//   length [0.4]
// Every recipe also takes volume [0.5] and rate (samples per second) [44100]. The result is the same for
// the same parameters: noise comes from its own seed, never from the game's random numbers.
class ClipSynth {
public:
    // `definition` holds "synth" and the recipe's parameters; throws LoadError on an unknown recipe or
    // parameter and on a value out of range.
    static std::unique_ptr<AudioClip> Synthesize(const std::string& name, const nlohmann::json& definition);
};

}  // namespace vantage
