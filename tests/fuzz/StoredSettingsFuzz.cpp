// Untrusted bytes into the stored-settings reader: as a whole file, and as the settings object alone so
// that the parser is reached without a matching checksum. Whatever reads must write back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/storage/SettingsCodec.h"

namespace {

using Decoder = bool (*)(std::string_view, vantage::SettingsTable&, std::string&);

void CheckRoundTrip(std::string_view bytes, Decoder decode) {
    vantage::SettingsTable table;
    std::string error;
    if (!decode(bytes, table, error)) {
        return;
    }
    std::string file;
    vantage::SettingsCodec::Encode(table, file);
    vantage::SettingsTable again;
    if (!vantage::SettingsCodec::Decode(file, again, error) || !(again == table)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckRoundTrip(bytes, &vantage::SettingsCodec::Decode);
    CheckRoundTrip(bytes, &vantage::SettingsCodec::DecodeSettings);
    return 0;
}
