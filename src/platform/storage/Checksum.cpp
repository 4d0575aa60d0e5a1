/*
 * Computes a CRC-32 one byte at a time, using a 256-entry table built at compile time so that no
 * byte needs its own eight-step loop.
 */
#include "platform/storage/Checksum.h"

#include <array>

namespace vantage {

namespace {
constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) {
            c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[i] = c;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> kTable = MakeTable();
}  // namespace

std::uint32_t Checksum::Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc = kTable[(crc ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (crc >> 8);
    }
    // For empty input the start value and this inversion cancel, giving 0.
    return crc ^ 0xFFFFFFFFu;
}

}  // namespace vantage
