/*
 * Tests the settings format at two levels: Encode and Decode handle a whole file with its
 * checksum, while DecodeSettings parses the inner settings object alone. FixtureTable is the
 * shared reference, compared with a stored file in both directions and then encoded, cut and
 * bit-flipped. The shape tests call DecodeSettings directly, so their texts need no valid checksum
 * to reach the parser.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/storage/SettingsCodec.h"

using namespace vantage;

namespace {

// Binary mode matters because the contents are compared byte for byte. A missing fixture gives an
// empty string, which the test asserts against.
std::string ReadFixture(const char* name) {
    std::ifstream in(std::string(VANTAGE_FIXTURE_DIR) + "/storage/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Includes a negative int, a float with no exact binary form, and a string with quotes, a
// backslash, a newline and a two-byte UTF-8 letter, so escaping is covered too.
SettingsTable FixtureTable() {
    SettingsTable table;
    table.SetInt("CurrentMission", 4);
    table.SetInt("Level5", 1);
    table.SetInt("TotalCash", -20);
    table.SetFloat("MusicCheck", 0.1f);
    table.SetFloat("SoundCheck", 1.0f);
    table.SetString("DailyRewardRecord", "day=3;claimed=2024-05-01");
    table.SetString("Name", "\"Zo\xc3\xab\"\\\n");
    return table;
}

// The fixture was written by hand with a standard CRC-32 tool: files from earlier builds keep loading.
TEST(SettingsCodec, ReadsAndWritesTheFileFormatByteForByte) {
    const std::string file = ReadFixture("settings_v1.json");
    ASSERT_FALSE(file.empty());
    SettingsTable read;
    std::string error;
    ASSERT_TRUE(SettingsCodec::Decode(file, read, error)) << error;
    EXPECT_EQ(read, FixtureTable());

    std::string written;
    SettingsCodec::Encode(FixtureTable(), written);
    EXPECT_EQ(written, file);
}

TEST(SettingsCodec, EveryCutAndEveryFlippedBitIsDetected) {
    std::string file;
    SettingsCodec::Encode(FixtureTable(), file);
    SettingsTable table;
    std::string error;
    for (std::size_t length = 0; length < file.size(); ++length) {
        EXPECT_FALSE(SettingsCodec::Decode(std::string_view(file).substr(0, length), table, error))
            << "cut at " << length;
    }
    for (std::size_t i = 0; i < file.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string damaged = file;
            // Bit 5 switches the case of a letter, so even 'a' turned into 'A' has to be caught,
            // wherever in the file it occurs.
            damaged[i] = static_cast<char>(damaged[i] ^ (1 << bit));
            EXPECT_FALSE(SettingsCodec::Decode(damaged, table, error)) << "byte " << i << " bit " << bit;
        }
    }
    // All the failed decodes shared this table, so its being empty shows that none of them left
    // partial values behind.
    EXPECT_TRUE(table.IsEmpty());
}

TEST(SettingsCodec, SettingsObjectsOfTheWrongShapeAreRefused) {
    const char* const bad[] = {
        "",
        "[]",
        "5",
        "{}",
        R"({"version":2})",
        R"({"version":-1})",
        R"({"version":1.0})",
        R"({"version":1,"version":1})",
        R"({"version":1,"extra":{}})",
        R"({"version":1,"ints":5})",
        R"({"version":1,"ints":{},"ints":{}})",
        R"({"version":1,"ints":{"a":1.5}})",
        R"({"version":1,"ints":{"a":2147483648}})",
        R"({"version":1,"ints":{"a":-2147483649}})",
        R"({"version":1,"ints":{"a":{"b":1}}})",
        R"({"version":1,"ints":{"a":[1]}})",
        R"({"version":1,"ints":{"a":null}})",
        R"({"version":1,"ints":{"a":true}})",
        R"({"version":1,"floats":{"a":1e39}})",
        R"({"version":1,"floats":{"a":"1"}})",
        R"({"version":1,"strings":{"a":1}})",
        R"({"version":1,"ints":{"a":1},"floats":{"a":1.5}})",
        R"({"version":1,"strings":{"a":"x","a":"y"}})",
        R"({"version":1,"strings":{"a":"\ud800"}})",
        R"({"version":1} {})",
        R"({"version":1)",
    };
    for (const char* text : bad) {
        SettingsTable table;
        // Set beforehand to show that a refused text leaves the caller's table as it was, neither
        // cleared nor half filled.
        table.SetInt("Kept", 3);
        std::string error;
        EXPECT_FALSE(SettingsCodec::DecodeSettings(text, table, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(table.GetInt("Kept", 0), 3) << text;
    }
}

TEST(SettingsCodec, DeepNestingIsRefusedWithoutRecursion) {
    // A parser that called itself once per bracket would go 200000 calls deep and could exhaust
    // the stack.
    const std::string nested = R"({"version":1,"ints":{"a":)" + std::string(200000, '[');
    SettingsTable table;
    std::string error;
    EXPECT_FALSE(SettingsCodec::DecodeSettings(nested, table, error));
}

TEST(SettingsCodec, AcceptsEveryValueTheWriterCanProduce) {
    SettingsTable table;
    std::string error;
    // Sections may come in another order, a key may be empty, and a float may be written as a
    // whole number such as 3. 1e-45 rounds to the smallest denormal, about 1.4e-45.
    ASSERT_TRUE(SettingsCodec::DecodeSettings(
        R"({"strings":{"":""},"version":1,"ints":{"min":-2147483648,"max":2147483647},)"
        R"("floats":{"whole":3,"negative":-7,"tiny":1e-45,"big":3.4028235e+38}})",
        table, error))
        << error;
    EXPECT_EQ(table.GetInt("min", 0), -2147483647 - 1);
    EXPECT_EQ(table.GetInt("max", 0), 2147483647);
    EXPECT_EQ(table.GetFloat("whole", 0.0f), 3.0f);
    EXPECT_EQ(table.GetFloat("negative", 0.0f), -7.0f);
    EXPECT_EQ(table.GetFloat("tiny", 0.0f), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(table.GetFloat("big", 0.0f), std::numeric_limits<float>::max());
    EXPECT_TRUE(table.HasKey(""));
}

}  // namespace
