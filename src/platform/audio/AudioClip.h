// A sound the game plays: mono samples at a sample rate, synthesized on first use or read from a WAV file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vantage {

// Tells clips apart for as long as the process runs, so that an output can keep what it made of a clip:
// every clip has its own, a copy or an assigned clip a new one.
class ClipSerial {
public:
    ClipSerial() : value_(Next()) {}
    ClipSerial(const ClipSerial&) : value_(Next()) {}
    ClipSerial& operator=(const ClipSerial&) {
        value_ = Next();
        return *this;
    }
    std::uint64_t Value() const { return value_; }

private:
    static std::uint64_t Next();
    std::uint64_t value_;
};

// A clip's samples stay as they are once it has played: outputs keep their own copy of them by `serial`.
struct AudioClip {
    ClipSerial serial;
    std::string name;
    int sampleRate = 44100;
    // Mono, -1 to 1; empty until first use for a clip made on first use (hence mutable: playing a shared
    // clip makes it).
    mutable std::vector<float> samples;

    // Seconds; known without making the samples.
    float Length() const {
        const std::size_t count = make_ ? pendingCount_ : samples.size();
        return sampleRate > 0 ? static_cast<float>(count) / static_cast<float>(sampleRate) : 0.0f;
    }

    // The samples, made now if this clip is made on first use.
    const std::vector<float>& Samples() const {
        if (make_) {
            auto make = std::move(make_);
            make_ = nullptr;
            make(samples);
        }
        return samples;
    }
    // `make` fills `count` samples when they are first asked for.
    void MakeOnFirstUse(std::size_t count, std::function<void(std::vector<float>&)> make) {
        pendingCount_ = count;
        make_ = std::move(make);
    }

    // {"synth": "tone", "frequency": 440, ...} (see ClipSynth) or {"file": "sounds/shot.wav"}, a 16-bit PCM
    // WAV file inside `contentFolder`; throws LoadError naming the clip and what is wrong.
    static std::unique_ptr<AudioClip> Define(const std::string& name, const nlohmann::json& definition,
                                             const std::filesystem::path& contentFolder);

private:
    mutable std::function<void(std::vector<float>&)> make_;
    std::size_t pendingCount_ = 0;
};

}  // namespace vantage
