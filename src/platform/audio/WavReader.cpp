/*
 * Turns the bytes of a WAV file into a mono clip of float samples. Read checks the size on disk,
 * loads the file and hands its bytes to Parse, which walks the chunks until it has the sample
 * data. ReadFormat must have accepted a "fmt " chunk before that, because its channel count
 * decides how the data is cut into frames. Whatever does not fit ends in a LoadError, so a
 * returned clip is complete.
 */
#include "platform/audio/WavReader.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/data/LoadError.h"

namespace vantage {

namespace {
constexpr int kFormatPcm = 1;
constexpr int kMaxChannels = 8;
constexpr std::uint32_t kMinRate = 1000;
constexpr std::uint32_t kMaxRate = 384000;

// Lowest byte first, whatever the byte order of the machine: 44 AC 00 00 in hex gives 0xAC44,
// which is 44100. The caller must have checked that four bytes are there.
std::uint32_t Read32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t Read16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
// Compares exactly four bytes without a terminator, so the caller must know that `at` + 4 lies
// within the bytes.
bool TagIs(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

struct Format {
    int channels;
    std::uint32_t sampleRate;
};

Format ReadFormat(std::span<const std::uint8_t> chunk) {
    if (chunk.size() < 16) {
        throw LoadError("\"fmt \" chunk is too short");
    }
    const int tag = Read16(chunk, 0);
    const int channels = Read16(chunk, 2);
    const std::uint32_t rate = Read32(chunk, 4);
    const std::uint32_t byteRate = Read32(chunk, 8);
    const int blockAlign = Read16(chunk, 12);
    const int bits = Read16(chunk, 14);
    if (tag != kFormatPcm) {
        throw LoadError("not plain PCM (format tag " + std::to_string(tag) + ")");
    }
    if (bits != 16) {
        throw LoadError(std::to_string(bits) + "-bit samples; only 16-bit PCM is read");
    }
    if (channels < 1 || channels > kMaxChannels) {
        throw LoadError(std::to_string(channels) + " channels");
    }
    // The upper bound also keeps the byte rate product below within 32 bits (at most 384000 * 16)
    // and lets the rate fit an int later.
    if (rate < kMinRate || rate > kMaxRate) {
        throw LoadError("sample rate " + std::to_string(rate) + " Hz");
    }
    // Both values follow from the others: 2 channels at 44100 Hz need a block of 4 bytes and a
    // byte rate of 176400.
    if (blockAlign != channels * 2 || byteRate != rate * static_cast<std::uint32_t>(blockAlign)) {
        throw LoadError("block size and byte rate do not match the channels and rate");
    }
    return {channels, rate};
}
}  // namespace

std::unique_ptr<AudioClip> WavReader::Parse(const std::string& name, std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE")) {
        throw LoadError("not a WAV file (no RIFF/WAVE header)");
    }
    if (bytes.size() > kMaxFileBytes) {
        throw LoadError("larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB");
    }
    std::optional<Format> format;
    std::optional<std::span<const std::uint8_t>> data;
    std::size_t at = 12;
    // Stops at the first "data" chunk, so later chunks are not looked at. Fewer than 8 bytes left
    // over cannot hold a chunk header and are ignored.
    while (at + 8 <= bytes.size() && !data) {
        const std::uint32_t size = Read32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Compared with the bytes that remain, which the loop condition keeps from going below
        // zero; adding a huge size to the position first could wrap around.
        if (size > bytes.size() - body) {
            throw LoadError("chunk \"" + std::string(reinterpret_cast<const char*>(bytes.data() + at), 4) +
                            "\" runs past the end of the file");
        }
        const auto chunk = bytes.subspan(body, size);
        // Chunks with other tags are skipped, and a second "fmt " before the data replaces the
        // first.
        if (TagIs(bytes, at, "fmt ")) {
            format = ReadFormat(chunk);
        } else if (TagIs(bytes, at, "data")) {
            if (!format) {
                throw LoadError("\"data\" comes before \"fmt \"");
            }
            data = chunk;
        }
        // Chunks are padded to an even size.
        at = body + size + (size & 1u);
    }
    if (!format) {
        throw LoadError("no \"fmt \" chunk");
    }
    if (!data) {
        throw LoadError("no \"data\" chunk");
    }
    const std::size_t frameBytes = static_cast<std::size_t>(format->channels) * 2;
    // A stereo frame is 4 bytes, so 10 bytes of data are refused. No data at all passes and gives
    // a clip without samples.
    if (data->size() % frameBytes != 0) {
        throw LoadError("\"data\" ends inside a sample frame");
    }
    auto clip = std::make_unique<AudioClip>();
    clip->name = name;
    clip->sampleRate = static_cast<int>(format->sampleRate);
    const std::size_t frames = data->size() / frameBytes;
    clip->samples.resize(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        float sum = 0.0f;
        for (int c = 0; c < format->channels; ++c) {
            // The cast brings back the sign: FF FF is read as 65535 and becomes -1.
            const auto raw =
                static_cast<std::int16_t>(Read16(*data, f * frameBytes + static_cast<std::size_t>(c) * 2));
            sum += static_cast<float>(raw) / 32768.0f;
        }
        // The average, unlike the sum, stays within -1 to 1 for any number of channels: 0.5 and
        // -0.25 give 0.125.
        clip->samples[f] = sum / static_cast<float>(format->channels);
    }
    return clip;
}

std::unique_ptr<AudioClip> WavReader::Read(const std::string& name, const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        throw LoadError("cannot read: " + error.message());
    }
    // Refuses by the size on disk before anything is loaded; Parse checks again for callers that
    // bring their own bytes.
    if (size > kMaxFileBytes) {
        throw LoadError("larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw LoadError("cannot open");
    }
    // Stream buffer iterators take each byte as it is, without skipping whitespace. The extra
    // parentheses keep the line from being read as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return Parse(name, bytes);
}

}  // namespace vantage
