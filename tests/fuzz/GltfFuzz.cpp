// Feeds arbitrary bytes to the model reader: every input is a model or a LoadError, never a crash.
#include <cstdint>

#include "platform/data/LoadError.h"
#include "platform/render/GltfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        vantage::GltfReader::Parse("fuzz", data, size);
    } catch (const vantage::LoadError&) {
    }
    return 0;
}
