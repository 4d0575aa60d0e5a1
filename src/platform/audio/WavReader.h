// Reads the game's recorded sounds: 16-bit PCM WAV files, mixed down to one channel.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/AudioClip.h"

namespace vantage {

class WavReader {
public:
    // Larger files are refused rather than read into memory.
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

    // Throws LoadError saying what is wrong with the file.
    static std::unique_ptr<AudioClip> Read(const std::string& name, const std::filesystem::path& path);
    // The bytes of a whole file; throws LoadError when they are not a 16-bit PCM WAV.
    static std::unique_ptr<AudioClip> Parse(const std::string& name, std::span<const std::uint8_t> bytes);
};

}  // namespace vantage
