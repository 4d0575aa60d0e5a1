// Feeds arbitrary bytes to the WAV reader: every input is a clip or a LoadError, never a crash.
#include <cstdint>
#include <span>

#include "platform/audio/WavReader.h"
#include "platform/data/LoadError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        vantage::WavReader::Parse("fuzz", std::span<const std::uint8_t>(data, size));
    } catch (const vantage::LoadError&) {
    }
    return 0;
}
