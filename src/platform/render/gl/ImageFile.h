// Pictures as the renderer holds them: RGBA pixels bottom row first, read from PNG or JPEG files and
// written as PNG (screenshots).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vantage {

struct ImagePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // bottom row first, as GL reads and samples them

    std::uint32_t At(int x, int y) const;
    // The next smaller mipmap level: each side halved, rounded down, at least 1; every texel the mean of the
    // 2x2 texels it covers (2x1 where a side is 1). An odd last row or column is left out, as in GL's levels.
    ImagePixels Halved() const;
};

class ImageFile {
public:
    // Images larger than this on a side are refused rather than read.
    static constexpr int kMaxSide = 8192;

    // A PNG or JPEG in memory; empty with `error` set when it cannot be read.
    static std::optional<ImagePixels> Decode(std::span<const std::uint8_t> bytes, std::string& error);
    static std::optional<ImagePixels> Read(const std::filesystem::path& path, std::string& error);
    static bool WritePng(const std::filesystem::path& path, const ImagePixels& image, std::string& error);
};

}  // namespace vantage
