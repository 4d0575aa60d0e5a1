/*
 * Feeds GltfReader whole and spoilt binary glTF files and checks that it reads the former and
 * refuses the latter with a telling LoadError. SplitArm takes a fixture model apart, a test
 * changes its JSON, and Glb writes a file with matching lengths around it, so that the spoilt
 * value is what gets refused. Faults of the container itself are made by overwriting words in a
 * finished file. ErrorOf turns each outcome into a string to search.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/LoadError.h"
#include "platform/render/GltfReader.h"

using namespace vantage;

namespace {

// tests/fixtures/models/arm.glb taken apart into its JSON and its binary chunk, to be put together again
// with one thing spoiled.
struct ArmParts {
    nlohmann::json json;
    std::vector<unsigned char> binary;
};

// Copies the word out, since an offset need not be aligned. The bytes are taken in the machine's
// own order, which has to be little-endian as in the file; at + 4 must lie within the bytes.
std::uint32_t ReadWord(const std::vector<unsigned char>& bytes, std::size_t at) {
    std::uint32_t word;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    return word;
}

void AppendWord(std::vector<unsigned char>& bytes, std::uint32_t word) {
    const auto* at = reinterpret_cast<const unsigned char*>(&word);
    bytes.insert(bytes.end(), at, at + sizeof word);
}

ArmParts SplitArm() {
    std::ifstream in(std::string(VANTAGE_FIXTURE_DIR) + "/models/arm.glb", std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    // The file header takes 12 bytes, then each chunk has a length word, a type word and its data.
    // The JSON length is thus at 12 and its text at 20; with 100 bytes of JSON the second chunk's
    // header is at 120 and its data at 128.
    const std::uint32_t jsonLength = ReadWord(bytes, 12);
    const std::size_t binary = 20 + jsonLength;
    ArmParts parts;
    parts.json = nlohmann::json::parse(bytes.begin() + 20, bytes.begin() + static_cast<long>(binary));
    parts.binary.assign(bytes.begin() + static_cast<long>(binary + 8),
                        bytes.begin() + static_cast<long>(binary + 8 + ReadWord(bytes, binary)));
    return parts;
}

std::vector<unsigned char> Glb(const std::string& text, const std::vector<unsigned char>& binary) {
    std::string json = text;
    // Chunks have to end on a multiple of 4, and JSON may be padded with spaces: 13 bytes become
    // 16. The binary is written as it is, so it must come with its padding.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    std::vector<unsigned char> bytes{'g', 'l', 'T', 'F'};
    AppendWord(bytes, 2);
    // The total counts the 12-byte file header and the 8-byte header of each chunk, and it needs
    // the padded JSON size, so the padding comes first.
    AppendWord(bytes, static_cast<std::uint32_t>(12 + 8 + json.size() + 8 + binary.size()));
    AppendWord(bytes, static_cast<std::uint32_t>(json.size()));
    AppendWord(bytes, 0x4E4F534A);
    bytes.insert(bytes.end(), json.begin(), json.end());
    AppendWord(bytes, static_cast<std::uint32_t>(binary.size()));
    AppendWord(bytes, 0x004E4942);
    bytes.insert(bytes.end(), binary.begin(), binary.end());
    return bytes;
}

// The reader's message, or "(read)" when it accepts the bytes, so that a file wrongly accepted
// fails the search and shows why. Exceptions of other types are not caught and fail the test.
std::string ErrorOf(const std::vector<unsigned char>& bytes) {
    try {
        GltfReader::Parse("arm", bytes.data(), bytes.size());
    } catch (const LoadError& error) {
        return error.what();
    }
    return "(read)";
}

// The ground for the refusals below: if the unspoilt parts did not read, an error there would
// prove nothing about the spoilt value.
TEST(GltfReaderTest, ReadsTheFixtureWhenPutTogetherAgain) {
    const ArmParts arm = SplitArm();
    const std::vector<unsigned char> bytes = Glb(arm.json.dump(), arm.binary);
    EXPECT_EQ(GltfReader::Parse("arm", bytes.data(), bytes.size())->joints.size(), 2u);
}

// Every spoilt file is a LoadError that says what is wrong, never another exception or a part-built model.
TEST(GltfReaderTest, RefusesSpoiltFilesSayingWhatIsWrong) {
    using Json = nlohmann::json;
    struct Case {
        const char* what;
        std::function<void(Json&)> spoil;
        std::string error;
    };
    // 300 lists inside one another: still valid JSON, but deeper than the reader allows.
    std::string deep = "0";
    for (int i = 0; i < 300; ++i) {
        deep = "[" + deep + "]";
    }
    const Case cases[] = {
        {"count", [](Json& j) { j["accessors"][0]["count"] = "many"; },
         "is not valid glTF: accessors[0].count is not a whole number"},
        {"negative", [](Json& j) { j["nodes"][2]["mesh"] = -1; }, "nodes[2].mesh is not a whole number"},
        {"name", [](Json& j) { j["nodes"][0]["name"] = 7; }, "nodes[0].name is not a string"},
        {"translation",
         [](Json& j) {
             j["nodes"][0]["translation"] = {0, "up", 0};
         },
         "nodes[0].translation is not a list of numbers"},
        {"no target", [](Json& j) { j["animations"][0]["channels"][0].erase("target"); },
         "animations[0].channels[0].target is missing"},
        {"list", [](Json& j) { j["meshes"] = Json::object(); }, "meshes is not a list"},
        {"uri", [](Json& j) { j["buffers"][0]["uri"] = "arm.bin"; },
         "buffers[0].uri names data outside the file"},
        {"too long", [](Json& j) { j["buffers"][0]["byteLength"] = 1u << 20; },
         "buffer 0 is not within the file's binary chunk"},
        {"images", [](Json& j) { j["images"] = Json::array(); }, "holds images"},
        {"vec2", [](Json& j) { j["accessors"][0]["type"] = "VEC2"; }, "holds the wrong kind of element"},
        {"view", [](Json& j) { j["bufferViews"][0]["byteOffset"] = 1u << 20; },
         "runs past the end of its buffer"},
        {"root", [](Json& j) { j = Json::array(); }, "is not valid glTF: its JSON is not an object"},
        {"deep", [&](Json& j) { j["extras"] = Json::parse(deep); },
         "its JSON does not parse: nested deeper than"},
    };
    for (const Case& c : cases) {
        // Each case spoils its JSON in place, so it starts from a fresh copy.
        ArmParts arm = SplitArm();
        c.spoil(arm.json);
        EXPECT_NE(ErrorOf(Glb(arm.json.dump(), arm.binary)).find(c.error), std::string::npos)
            << c.what << ": " << ErrorOf(Glb(arm.json.dump(), arm.binary));
    }
}

TEST(GltfReaderTest, RefusesABrokenContainer) {
    const ArmParts arm = SplitArm();
    const std::vector<unsigned char> good = Glb(arm.json.dump(), arm.binary);
    // A word to write over the good file at a byte offset, and a part of the error it must give.
    struct Case {
        const char* what;
        std::size_t at;
        std::uint32_t word;
        std::string error;
    };
    // Offsets follow the layout: version at 4, total length at 8, JSON length at 12, its type at
    // 16, and the binary chunk's length right after the JSON. Lengths of 1 << 20 reach past the
    // end of the file.
    const Case cases[] = {
        {"version", 4, 1, "is not valid glTF: it is version 1; glTF 2 is read"},
        {"length", 8, 1u << 20, "bytes long but its header says"},
        {"json chunk", 16, 0x12345678, "the first chunk is not JSON within the file"},
        {"json length", 12, 1u << 20, "the first chunk is not JSON within the file"},
        {"binary length", 20 + ReadWord(good, 12), 1u << 20, "the second chunk is not binary data"},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> bytes = good;
        std::memcpy(bytes.data() + c.at, &c.word, sizeof c.word);
        EXPECT_NE(ErrorOf(bytes).find(c.error), std::string::npos) << c.what << ": " << ErrorOf(bytes);
    }
    // The container is sound here and its lengths agree; the text just breaks off, so the refusal
    // has to come from parsing the JSON.
    const std::vector<unsigned char> notJson = Glb("{\"asset\": ", arm.binary);
    EXPECT_NE(ErrorOf(notJson).find("is not valid glTF: its JSON does not parse"), std::string::npos)
        << ErrorOf(notJson);
}

}  // namespace
