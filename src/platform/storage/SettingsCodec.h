// The stored-settings file format: JSON with a CRC-32 that shows a cut-short or damaged file.
//
//   {"crc32":"<8 hex digits>","settings":{"version":1,"ints":{...},"floats":{...},"strings":{...}}}\n
//
// The checksum covers the bytes of the "settings" object exactly as written. Floats are written in
// their shortest form that reads back to the same float, always with a point or an exponent.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/storage/SettingsTable.h"

namespace vantage {

class SettingsCodec {
public:
    // A larger file is refused unread, and never written.
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

    // The whole file for `table`, into `file` (its capacity is reused).
    static void Encode(const SettingsTable& table, std::string& file);

    // A whole file, checksum included. On success `table` holds its values; otherwise `table` is
    // untouched and `error` says what is wrong.
    static bool Decode(std::string_view file, SettingsTable& table, std::string& error);
    // Only the "settings" object, without the checksum.
    static bool DecodeSettings(std::string_view settings, SettingsTable& table, std::string& error);
};

}  // namespace vantage
