/*
 * Turns a JSON recipe into an AudioClip in two stages. Synthesize finds the recipe by name, and
 * its function reads the values through Params into a Plan, where a bad value throws at once. The
 * Plan is then copied into a callback that the clip runs when its samples are first needed. There
 * Glide or Noise fills the samples, each multiplied by one step of an Envelope. A Plan holds plain
 * values and no reference to the JSON, so the definition may be gone by then.
 */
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
    // Takes the recipe's own parameter names and adds the ones every recipe shares, so a misspelt
    // key fails here instead of quietly leaving a default in force. Only a reference to the
    // definition is kept, so a Params must not outlive it.
    Params(const nlohmann::json& definition, const std::string& recipe, std::vector<std::string> known)
        : definition_(definition) {
        known.insert(known.end(), {"synth", "length", "volume", "rate"});
        for (const auto& [key, value] : definition.items()) {
            if (std::find(known.begin(), known.end(), key) == known.end()) {
                throw LoadError("recipe \"" + recipe + "\" has no parameter \"" + key + "\"");
            }
        }
    }

    // A missing key gives the fallback without a range check, so callers must pass one that fits.
    float Number(const char* key, float fallback, float low, float high) const {
        if (!definition_.contains(key)) {
            return fallback;
        }
        const nlohmann::json& value = definition_.at(key);
        const double number =
            value.is_number() ? value.get<double>() : std::numeric_limits<double>::quiet_NaN();
        // Anything that is not a number became NaN above, and NaN fails both comparisons, so this
        // one negated test refuses wrong types and wrong ranges alike. The check is made in
        // double, before narrowing to float.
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
        // A number written with a fraction is refused even if it is whole: 44100 passes, 44100.0
        // does not.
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
    // Drops the trailing zeros of std::to_string for the error texts: 0.001000 becomes 0.001, and
    // 300.000000 becomes 300. and then 300. The search stops at the point, so the zeros of 300
    // itself stay.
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

// What every recipe shares: the length, volume and rate, and the sound made from them on demand.
struct Plan {
    int rate = 44100;
    float volume = 0.5f;
    std::size_t count = 1;
    // The recipe's own values, checked; `render` makes the samples from them.
    Wave wave = Wave::Sine;
    float from = 0.0f;
    float to = 0.0f;
    float decay = 0.0f;
    float cutoff = 0.0f;
    std::uint64_t seed = 1;
    bool attack = true;
    void (*render)(const Plan&, std::vector<float>&) = nullptr;

    // Reads the shared parameters, rate first because the sample count depends on it: 0.02 seconds
    // at 44100 gives 882 samples. The recipe functions build the Plan before reading frequencies,
    // whose upper limit, Nyquist, also needs the rate.
    Plan(const Params& params, float defaultLength)
        : rate(params.Integer("rate", 44100, 8000, 48000)),
          volume(params.Number("volume", 0.5f, 0.0f, 1.0f)) {
        const float length = params.Number("length", defaultLength, 0.001f, 300.0f);
        count = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(length * rate)));
    }
    float Nyquist() const { return static_cast<float>(rate) / 2.0f; }
};

// Volume, exponential decay and the fades at the ends, stepped sample by sample with a multiplication
// instead of an exponential per sample; `attack` false for sounds that start sharp.
class Envelope {
public:
    // The gain falls by the same factor at each sample: a decay of 250 at rate 44100 gives
    // exp(-250 / 44100), about 0.9943, which leaves under 1% after 882 samples. A fade takes at
    // most a quarter of the clip, so the two never overlap: 100 samples get fades of 25.
    Envelope(const Plan& plan, float decay, bool attack)
        : gain_(plan.volume),
          fall_(std::exp(-static_cast<double>(decay) / plan.rate)),
          count_(plan.count),
          edge_(std::max<std::size_t>(
              1, static_cast<std::size_t>(std::min(static_cast<double>(kEdgeSeconds) * plan.rate,
                                                   static_cast<double>(plan.count) / 4.0)))),
          attack_(attack) {}

    // Call it once per sample and no more than count_ times, since `left` is unsigned and would
    // wrap past the end. With attack the first sample is 0; the last one is scaled by 1 / edge_.
    float Next() {
        float gain = static_cast<float>(gain_);
        if (attack_ && at_ < edge_) {
            gain *= static_cast<float>(at_) / static_cast<float>(edge_);
        }
        const std::size_t left = count_ - at_;
        if (left < edge_) {
            gain *= static_cast<float>(left) / static_cast<float>(edge_);
        }
        // Kept in double so that rounding does not build up over millions of multiplications.
        gain_ *= fall_;
        ++at_;
        return gain;
    }

private:
    double gain_;
    double fall_;
    std::size_t count_;
    std::size_t edge_;
    bool attack_;
    std::size_t at_ = 0;
};

// sin(2 pi phase) for a phase in 0..1 by an odd polynomial on a quarter turn, far below a 16-bit step.
float SineOfTurn(float phase) {
    float q = phase - 0.5f;  // sin(2 pi p) = -sin(2 pi q), q in -0.5..0.5
    if (q > 0.25f) {
        q = 0.5f - q;
    } else if (q < -0.25f) {
        q = -0.5f - q;
    }
    const float x = 2.0f * std::numbers::pi_v<float> * q;
    const float x2 = x * x;
    const float s =
        x * (1.0f + x2 * (-1.0f / 6 +
                          x2 * (1.0f / 120 + x2 * (-1.0f / 5040 + x2 * (1.0f / 362880 - x2 / 39916800.0f)))));
    return -s;
}

// Expects a phase in 0..1 and gives -1..1. The triangle runs from -1 at phase 0 up to 1 at 0.5 and
// back, and the saw climbs from -1 towards 1.
float Oscillate(Wave wave, float phase) {
    switch (wave) {
        case Wave::Sine:
            return SineOfTurn(phase);
        case Wave::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case Wave::Triangle:
            return 1.0f - 4.0f * std::abs(phase - 0.5f);
        case Wave::Saw:
            return 2.0f * phase - 1.0f;
    }
    return 0.0f;
}

// A tone whose frequency glides from `from` to `to` over the clip, evenly in pitch: the frequency is
// multiplied by the same ratio at every sample.
void Glide(const Plan& plan, std::vector<float>& samples) {
    samples.resize(plan.count);
    Envelope envelope(plan, plan.decay, plan.attack);
    // From 880 to 220 the frequency is 440 at the middle of the clip, one octave down in each
    // half. A steady tone has equal ends and so a step of 1. `from` must be above 0, which the
    // lower limit of 1 in the recipes ensures.
    const double step =
        std::pow(static_cast<double>(plan.to) / plan.from, 1.0 / static_cast<double>(plan.count));
    double frequency = plan.from;
    double phase = 0.0;
    for (float& sample : samples) {
        sample = Oscillate(plan.wave, static_cast<float>(phase)) * envelope.Next();
        // Adding up the phase, rather than computing it from time and frequency, keeps the wave
        // unbroken while the frequency moves. Taking off whole turns keeps it in the range
        // Oscillate needs.
        phase += frequency / plan.rate;
        phase -= std::floor(phase);
        frequency *= step;
    }
}

void Noise(const Plan& plan, std::vector<float>& samples) {
    samples.resize(plan.count);
    Envelope envelope(plan, plan.decay, false);
    std::uint64_t state = plan.seed;
    // One-pole low-pass; a cutoff of 0 leaves the noise white.
    const float smoothing =
        plan.cutoff > 0.0f ? 1.0f - std::exp(-kTwoPi * plan.cutoff / static_cast<float>(plan.rate)) : 1.0f;
    float filtered = 0.0f;
    for (float& sample : samples) {
        // splitmix64: any seed, zero included, gives a full-quality sequence.
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        z ^= z >> 31;
        // The top 24 bits fit a float exactly; dividing by 2^23 gives 0 to just under 2, and
        // taking 1 away centres it on zero.
        const float white = static_cast<float>(z >> 40) / static_cast<float>(1u << 23) - 1.0f;
        filtered += smoothing * (white - filtered);
        sample = filtered * envelope.Next();
    }
}

Plan Tone(const nlohmann::json& d) {
    const Params params(d, "tone", {"frequency", "decay", "wave"});
    Plan plan(params, 0.5f);
    plan.from = plan.to = params.Number("frequency", 440.0f, 1.0f, plan.Nyquist());
    plan.wave = params.WaveShape();
    plan.decay = params.Number("decay", 0.0f, 0.0f, 1000.0f);
    plan.render = &Glide;
    return plan;
}

Plan Sweep(const nlohmann::json& d) {
    const Params params(d, "sweep", {"from", "to", "decay", "wave"});
    Plan plan(params, 0.4f);
    plan.from = params.Number("from", 880.0f, 1.0f, plan.Nyquist());
    plan.to = params.Number("to", 220.0f, 1.0f, plan.Nyquist());
    plan.decay = params.Number("decay", 0.0f, 0.0f, 1000.0f);
    plan.wave = params.WaveShape();
    plan.render = &Glide;
    return plan;
}

Plan Click(const nlohmann::json& d) {
    const Params params(d, "click", {"frequency", "decay"});
    Plan plan(params, 0.02f);
    plan.from = plan.to = params.Number("frequency", 1500.0f, 1.0f, plan.Nyquist());
    plan.decay = params.Number("decay", 250.0f, 0.0f, 10000.0f);
    // The sound begins at full gain; fading in over 5 ms would blunt a quarter of the default 20
    // ms.
    plan.attack = false;
    plan.render = &Glide;
    return plan;
}

Plan NoiseBurst(const nlohmann::json& d) {
    const Params params(d, "noise_burst", {"decay", "cutoff", "seed"});
    Plan plan(params, 0.3f);
    plan.decay = params.Number("decay", 10.0f, 0.0f, 1000.0f);
    plan.cutoff = params.Number("cutoff", 0.0f, 0.0f, plan.Nyquist());
    plan.seed = static_cast<std::uint64_t>(params.Integer("seed", 1, 0, std::numeric_limits<int>::max()));
    plan.render = &Noise;
    return plan;
}

// Pairs the name used in "synth" with the function that checks its parameters. A new recipe needs
// an entry in the table and its name in the error text of Synthesize.
struct Recipe {
    const char* name;
    Plan (*plan)(const nlohmann::json&);
};
constexpr Recipe kRecipes[] = {
    {"tone", &Tone}, {"noise_burst", &NoiseBurst}, {"click", &Click}, {"sweep", &Sweep}};
}  // namespace

std::unique_ptr<AudioClip> ClipSynth::Synthesize(const std::string& name, const nlohmann::json& definition) {
    const nlohmann::json& synth = definition.at("synth");
    for (const Recipe& recipe : kRecipes) {
        if (synth.is_string() && synth.get<std::string>() == recipe.name) {
            const Plan plan = recipe.plan(definition);
            auto clip = std::make_unique<AudioClip>();
            clip->name = name;
            clip->sampleRate = plan.rate;
            // Checked now, made when first played: a scene names far more sound than one mission plays.
            clip->MakeOnFirstUse(plan.count, [plan](std::vector<float>& samples) {
                plan.render(plan, samples);
                for (float& sample : samples) {
                    sample = std::clamp(sample, -1.0f, 1.0f);
                }
            });
            return clip;
        }
    }
    throw LoadError("unknown recipe " + synth.dump() + " (known: tone, noise_burst, click, sweep)");
}

}  // namespace vantage
