/*
 * Turns a clip's JSON definition into an AudioClip: Define chooses between synthesis and a WAV
 * file and puts the clip's name before any LoadError. ClipSerial::Next gives clips their numbers.
 */
#include "platform/audio/AudioClip.h"

#include <atomic>

#include <nlohmann/json.hpp>

#include "platform/audio/ClipSynth.h"
#include "platform/audio/WavReader.h"
#include "platform/data/ContentPath.h"
#include "platform/data/LoadError.h"

namespace vantage {

namespace {
std::unique_ptr<AudioClip> FromFile(const std::string& name, const nlohmann::json& definition,
                                    const std::filesystem::path& contentFolder) {
    // Define has already found "file", so a size other than 1 means extra keys, which are refused
    // rather than ignored.
    if (definition.size() != 1) {
        throw LoadError("a file clip has only \"file\"");
    }
    return ContentPath::ReadFile(
        definition.at("file"), contentFolder,
        [&](const std::filesystem::path& path) { return WavReader::Read(name, path); });
}
}  // namespace

std::uint64_t ClipSerial::Next() {
    static std::atomic<std::uint64_t> next{1};
    // Counts 1, 2, 3 and so on across threads; relaxed order is enough because only uniqueness
    // matters.
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::unique_ptr<AudioClip> AudioClip::Define(const std::string& name, const nlohmann::json& definition,
                                             const std::filesystem::path& contentFolder) {
    try {
        // Equal answers mean both keys or neither, so exactly one of them passes.
        if (!definition.is_object() || definition.contains("synth") == definition.contains("file")) {
            throw LoadError("expected {\"synth\": recipe, ...} or {\"file\": \"sounds/name.wav\"}");
        }
        if (definition.contains("file")) {
            return FromFile(name, definition, contentFolder);
        }
        return ClipSynth::Synthesize(name, definition);
    } catch (const LoadError& error) {
        throw LoadError("clip \"" + name + "\": " + error.what());
    }
}

}  // namespace vantage
