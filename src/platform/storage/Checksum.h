// The checksum that lets a stored file show it was cut short or damaged.
#pragma once

#include <cstdint>
#include <string_view>

namespace vantage {

class Checksum {
public:
    // CRC-32 as zip and PNG compute it (reflected polynomial 0xEDB88320), so any tool can check a file.
    static std::uint32_t Crc32(std::string_view bytes);
};

}  // namespace vantage
