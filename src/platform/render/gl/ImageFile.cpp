/*
 * Moves pictures between files and memory, turning the rows over on the way so that memory holds
 * the bottom row first. Read checks a file's size, loads it whole and hands the bytes to Decode,
 * which checks the picture's size before it decodes, copies and flips. WritePng goes the other way
 * without touching the pixels. Failures come back as an empty result or false, with the reason in
 * `error`.
 */
#include "platform/render/gl/ImageFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>

namespace vantage {

namespace {
// Checked against the size on disk before Read makes its buffer, so an oversized file costs no
// memory.
constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

// Turns rows over: files run top row first, GL bottom row first.
void Flip(std::vector<std::uint8_t>& rgba, int width, int height) {
    // Four bytes a pixel, with no padding between rows.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // Swaps each row of one half with its mirror in the other. With 5 rows, 0 and 4 then 1 and 3
    // change places, and row 2 stays; going on to the full height would swap everything back.
    for (int row = 0; row < height / 2; ++row) {
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(row * stride),
                         rgba.begin() + static_cast<std::ptrdiff_t>((row + 1) * stride),
                         rgba.begin() + static_cast<std::ptrdiff_t>((height - 1 - row) * stride));
    }
}
}  // namespace

// Packs the texel with red in the top byte and alpha in the lowest: 255, 128, 0, 255 gives
// 0xFF8000FF. An index past the end of the data throws, but an x beyond the width can land in the
// next row unnoticed, so x must stay below the width.
std::uint32_t ImagePixels::At(int x, int y) const {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return (static_cast<std::uint32_t>(rgba.at(i)) << 24) |
           (static_cast<std::uint32_t>(rgba.at(i + 1)) << 16) |
           (static_cast<std::uint32_t>(rgba.at(i + 2)) << 8) | rgba.at(i + 3);
}

ImagePixels ImagePixels::Halved() const {
    ImagePixels half{std::max(1, width / 2), std::max(1, height / 2), {}};
    half.rgba.resize(static_cast<std::size_t>(half.width) * static_cast<std::size_t>(half.height) * 4);
    const auto texel = [this](int x, int y) {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
               4;
    };
    // A side of 1 stays 1: the same texel is taken twice.
    const int dx = width > 1 ? 1 : 0;
    // Rows follow the same rule. With height 1 both dy and y are 0, so row 1, which does not
    // exist, is never read.
    const int dy = height > 1 ? 1 : 0;
    std::uint8_t* out = half.rgba.data();
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // For a width of 5 the half is 2 wide and reads columns 0 to 3, so 2 * x + dx stays
            // inside the source.
            const std::size_t a = texel(2 * x, 2 * y);
            const std::size_t b = texel(2 * x + dx, 2 * y);
            const std::size_t c = texel(2 * x, 2 * y + dy);
            const std::size_t d = texel(2 * x + dx, 2 * y + dy);
            for (std::size_t k = 0; k < 4; ++k) {
                // The bytes widen to int before they are added, so four of them cannot overflow.
                // The 2 added below rounds to nearest: 10, 10, 10 and 12 sum to 42, and 44 / 4
                // gives 11.
                const unsigned sum = rgba[a + k] + rgba[b + k] + rgba[c + k] + rgba[d + k];
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

std::optional<ImagePixels> ImageFile::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    // The decoder takes its length as an int, so a larger span must be turned away before the cast
    // below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "empty or too large";
        return std::nullopt;
    }
    const auto length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // The size comes first, so that a file claiming a huge picture is refused before anything is made.
    if (stbi_info_from_memory(bytes.data(), length, &width, &height, &channels) == 0) {
        error = stbi_failure_reason();
        return std::nullopt;
    }
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        error = "size " + std::to_string(width) + "x" + std::to_string(height) + " is over " +
                std::to_string(kMaxSide) + " on a side";
        return std::nullopt;
    }
    // The last argument asks for four channels whatever the file holds, which is why the copy
    // below counts 4 bytes a pixel and `channels` is not consulted.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (pixels == nullptr) {
        error = stbi_failure_reason();
        return std::nullopt;
    }
    ImagePixels image{width, height, {}};
    image.rgba.assign(pixels,
                      pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // The decoder owns its buffer and must get it back through its own call; the pixels have been
    // copied by now.
    stbi_image_free(pixels);
    Flip(image.rgba, width, height);
    return image;
}

std::optional<ImagePixels> ImageFile::Read(const std::filesystem::path& path, std::string& error) {
    std::error_code code;
    // The overload with an error code reports a missing file through `error` instead of throwing.
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code) {
        error = code.message();
        return std::nullopt;
    }
    if (size > kMaxFileBytes) {
        error = "file is over " + std::to_string(kMaxFileBytes) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A read that comes up short also fails here, for example when the file shrank after its size
    // was taken. An empty file gets through and is refused by Decode.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        error = "cannot be read";
        return std::nullopt;
    }
    return Decode(bytes, error);
}

bool ImageFile::WritePng(const std::filesystem::path& path, const ImagePixels& image, std::string& error) {
    const std::size_t expected =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    // The unsigned product above may wrap for a negative side, so the sides are tested as well as
    // the byte count.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        error = "no picture to write";
        return false;
    }
    // Bottom row first in memory: a negative stride from the last row writes the file top row first.
    const std::uint8_t* top = image.rgba.data() + (expected - static_cast<std::size_t>(image.width) * 4);
    // For a 2x3 picture `expected` is 24, `top` points at byte 16 and the stride is -8, so the
    // rows are taken from bytes 16, 8 and 0.
    if (stbi_write_png(path.c_str(), image.width, image.height, 4, top, -image.width * 4) == 0) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace vantage
