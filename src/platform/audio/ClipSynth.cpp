#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/LoadError.h"

namespace vantage {

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Fades at the ends keep a sound from starting or stopping with an audible click.
constexpr float kEdgeSeconds = 0.005f;

enum class Wave { Sine, Square, Triangle, Saw };

// Reads a recipe's parameters and refuses anything the recipe does not take.
class Params {
public:
    Params(const nlohmann::json& definition, const std::string& recipe, std::vector<std::string> known)
        : definition_(definition) {
        known.insert(known.end(), {"synth", "length", "volume", "rate"});
        for (const auto& [key, value] : definition.items()) {
            if (std::find(known.begin(), known.end(), key) == known.end()) {
                throw LoadError("recipe \"" + recipe + "\" has no parameter \"" + key + "\"");
            }
        }
    }

    float Number(const char* key, float fallback, float low, float high) const {
        if (!definition_.contains(key)) {
            return fallback;
        }
        const nlohmann::json& value = definition_.at(key);
        const double number =
            value.is_number() ? value.get<double>() : std::numeric_limits<double>::quiet_NaN();
        if (!(number >= low && number <= high)) {
            throw LoadError("\"" + std::string(key) + "\" must be a number from " + Show(low) + " to " +
                            Show(high) + ", got " + value.dump());
        }
        return static_cast<float>(number);
    }

    int Integer(const char* key, int fallback, int low, int high) const {
        if (!definition_.contains(key)) {
            return fallback;
        }
        const nlohmann::json& value = definition_.at(key);
        if (!value.is_number_integer() || value.get<long long>() < low || value.get<long long>() > high) {
            throw LoadError("\"" + std::string(key) + "\" must be a whole number from " +
                            std::to_string(low) + " to " + std::to_string(high) + ", got " + value.dump());
        }
        return static_cast<int>(value.get<long long>());
    }

    Wave WaveShape() const {
        if (!definition_.contains("wave")) {
            return Wave::Sine;
        }
        const nlohmann::json& value = definition_.at("wave");
        static constexpr std::pair<const char*, Wave> kWaves[] = {
            {"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw}};
        for (const auto& [name, wave] : kWaves) {
            if (value.is_string() && value.get<std::string>() == name) {
                return wave;
            }
        }
        throw LoadError("\"wave\" must be \"sine\", \"square\", \"triangle\" or \"saw\", got " +
                        value.dump());
    }

private:
    static std::string Show(float number) {
        std::string text = std::to_string(number);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
        return text;
    }

    const nlohmann::json& definition_;
};

// What every recipe shares: the length, volume and rate, and the buffer they give.
struct Frame {
    int rate;
    float volume;
    std::vector<float> samples;

    Frame(const Params& params, float defaultLength)
        : rate(params.Integer("rate", 44100, 8000, 48000)),
          volume(params.Number("volume", 0.5f, 0.0f, 1.0f)) {
        const float length = params.Number("length", defaultLength, 0.001f, 300.0f);
        samples.resize(std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(length * rate))));
    }
    float Nyquist() const { return static_cast<float>(rate) / 2.0f; }
    float TimeAt(std::size_t i) const { return static_cast<float>(i) / static_cast<float>(rate); }
    float Length() const { return TimeAt(samples.size()); }

    // Volume, exponential decay and the fades at the ends; `attack` false for sounds that start sharp.
    float Envelope(std::size_t i, float decay, bool attack) const {
        const float t = TimeAt(i);
        const float edge = std::min(kEdgeSeconds, Length() / 4.0f);
        float gain = volume * std::exp(-decay * t);
        if (attack && t < edge) {
            gain *= t / edge;
        }
        const float left = Length() - t;
        if (left < edge) {
            gain *= left / edge;
        }
        return gain;
    }
};

float Oscillate(Wave wave, float phase) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case Wave::Triangle:
            return 1.0f - 4.0f * std::abs(phase - 0.5f);
        case Wave::Saw:
            return 2.0f * phase - 1.0f;
    }
    return 0.0f;
}

// A tone whose frequency glides from `from` to `to` over the clip, evenly in pitch.
Frame Glide(Frame frame, Wave wave, float from, float to, float decay, bool attack) {
    double phase = 0.0;
    const std::size_t count = frame.samples.size();
    for (std::size_t i = 0; i < count; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(count);
        const float frequency = from * std::pow(to / from, along);
        frame.samples[i] = Oscillate(wave, static_cast<float>(phase)) * frame.Envelope(i, decay, attack);
        phase += static_cast<double>(frequency) / frame.rate;
        phase -= std::floor(phase);
    }
    return frame;
}

Frame Tone(const nlohmann::json& d) {
    const Params params(d, "tone", {"frequency", "decay", "wave"});
    Frame frame(params, 0.5f);
    const float frequency = params.Number("frequency", 440.0f, 1.0f, frame.Nyquist());
    return Glide(std::move(frame), params.WaveShape(), frequency, frequency,
                 params.Number("decay", 0.0f, 0.0f, 1000.0f), true);
}

Frame Sweep(const nlohmann::json& d) {
    const Params params(d, "sweep", {"from", "to", "decay", "wave"});
    Frame frame(params, 0.4f);
    const float from = params.Number("from", 880.0f, 1.0f, frame.Nyquist());
    const float to = params.Number("to", 220.0f, 1.0f, frame.Nyquist());
    return Glide(std::move(frame), params.WaveShape(), from, to, params.Number("decay", 0.0f, 0.0f, 1000.0f),
                 true);
}

Frame Click(const nlohmann::json& d) {
    const Params params(d, "click", {"frequency", "decay"});
    Frame frame(params, 0.02f);
    const float frequency = params.Number("frequency", 1500.0f, 1.0f, frame.Nyquist());
    return Glide(std::move(frame), Wave::Sine, frequency, frequency,
                 params.Number("decay", 250.0f, 0.0f, 10000.0f), false);
}

Frame NoiseBurst(const nlohmann::json& d) {
    const Params params(d, "noise_burst", {"decay", "cutoff", "seed"});
    Frame frame(params, 0.3f);
    const float decay = params.Number("decay", 10.0f, 0.0f, 1000.0f);
    const float cutoff = params.Number("cutoff", 0.0f, 0.0f, frame.Nyquist());
    std::uint64_t state =
        static_cast<std::uint64_t>(params.Integer("seed", 1, 0, std::numeric_limits<int>::max()));
    // One-pole low-pass; a cutoff of 0 leaves the noise white.
    const float smoothing =
        cutoff > 0.0f ? 1.0f - std::exp(-kTwoPi * cutoff / static_cast<float>(frame.rate)) : 1.0f;
    float filtered = 0.0f;
    for (std::size_t i = 0; i < frame.samples.size(); ++i) {
        // splitmix64: any seed, zero included, gives a full-quality sequence.
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        z ^= z >> 31;
        const float white = static_cast<float>(z >> 40) / static_cast<float>(1u << 23) - 1.0f;
        filtered += smoothing * (white - filtered);
        frame.samples[i] = filtered * frame.Envelope(i, decay, false);
    }
    return frame;
}

struct Recipe {
    const char* name;
    Frame (*make)(const nlohmann::json&);
};
constexpr Recipe kRecipes[] = {
    {"tone", &Tone}, {"noise_burst", &NoiseBurst}, {"click", &Click}, {"sweep", &Sweep}};
}  // namespace

std::unique_ptr<AudioClip> ClipSynth::Synthesize(const std::string& name, const nlohmann::json& definition) {
    const nlohmann::json& synth = definition.at("synth");
    for (const Recipe& recipe : kRecipes) {
        if (synth.is_string() && synth.get<std::string>() == recipe.name) {
            Frame made = recipe.make(definition);
            auto clip = std::make_unique<AudioClip>();
            clip->name = name;
            clip->sampleRate = made.rate;
            clip->samples = std::move(made.samples);
            for (float& sample : clip->samples) {
                sample = std::clamp(sample, -1.0f, 1.0f);
            }
            return clip;
        }
    }
    throw LoadError("unknown recipe " + synth.dump() + " (known: tone, noise_burst, click, sweep)");
}

}  // namespace vantage
