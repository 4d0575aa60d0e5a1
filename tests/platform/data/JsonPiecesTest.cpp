/*
 * Checks that parsing and freeing JSON in small steps ends where doing it at once would.
 * JsonPieces is driven by calling Next until it returns false; only then do Valid and Take give
 * the outcome. JsonRelease follows the same loop to free a document, or does it in one call
 * through Now.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/data/JsonPieces.h"
#include "platform/data/JsonRelease.h"

using namespace vantage;
using nlohmann::json;

namespace {
json ParseInPieces(const std::string& text, std::size_t pieceSize, int* pieces = nullptr) {
    JsonPieces parser(text, pieceSize);
    // Starts at one because the call to Next that returns false has done the last piece, which the
    // loop does not count.
    int count = 1;
    float last = 0.0f;
    while (parser.Next()) {
        ++count;
        EXPECT_GE(parser.Done(), last);
        last = parser.Done();
    }
    EXPECT_TRUE(parser.Valid()) << text.substr(0, 80);
    EXPECT_FLOAT_EQ(parser.Done(), 1.0f);
    if (pieces != nullptr) {
        *pieces = count;
    }
    return parser.Take();
}

TEST(JsonPieces, PiecesMakeTheSameDocumentAsAWholeParse) {
    std::ifstream in(std::string(VANTAGE_FIXTURE_DIR) + "/game/game.json");
    std::ostringstream file;
    file << in.rdbuf();
    // The short samples put brackets, commas and escaped quotes inside strings, where a split must
    // not take them for structure, and repeat the key "a", whose later value has to win.
    const std::string samples[] = {
        file.str(),
        R"( {"a": [1, 2.5, -3e2, true, false, null, "x\"]}"], "b": {}, "c": [], "a": {"later": "wins"}} )",
        R"([[["deep", {"k": "v,:]}"}], []], "\u00e9", 0])",
        R"("just a string")",
    };
    for (const std::string& text : samples) {
        const json whole = json::parse(text);
        // One byte a piece puts a border inside every longer token, while a size beyond the text's
        // length leaves it whole.
        for (std::size_t size : {std::size_t{1}, std::size_t{16}, std::size_t{4096}, text.size() + 1}) {
            EXPECT_EQ(ParseInPieces(text, size), whole)
                << "pieces of " << size << " bytes: " << text.substr(0, 60);
        }
    }
    int pieces = 0;
    ParseInPieces(file.str(), 32 * 1024, &pieces);
    EXPECT_GT(pieces, static_cast<int>(file.str().size() / (32 * 1024))) << "a large file is split";
}

TEST(JsonPieces, TextThatIsNotJsonIsRefusedAsAWholeParseWould) {
    const char* cases[] = {"",           "[1,",
                           R"({"a" 1})", R"({"a": 1,})",
                           "[1] 2",      R"({"a": [1, 2)",
                           "{'a': 1}",   R"(["unterminated)",
                           "[1 2]"};
    for (const char* text : cases) {
        for (std::size_t size : {std::size_t{1}, std::size_t{1024}}) {
            JsonPieces parser(text, size);
            // The loop has no body because bad text also ends it: Next returns false on an error
            // just as it does at the end, and Valid tells the two apart.
            while (parser.Next()) {
            }
            EXPECT_FALSE(parser.Valid()) << text << " in pieces of " << size;
        }
    }
}

TEST(JsonRelease, FreesALargeDocumentInBoundedPieces) {
    std::ifstream in(std::string(VANTAGE_FIXTURE_DIR) + "/game/game.json");
    std::ostringstream file;
    file << in.rdbuf();
    JsonRelease release(json::parse(file.str()));
    int pieces = 1;
    while (release.Next(1000)) {
        ++pieces;
    }
    EXPECT_GT(pieces, 10) << "a large document is not freed in one piece";
    // Asking again after the end is harmless and still returns false.
    EXPECT_FALSE(release.Next(1000));
    JsonRelease empty;
    EXPECT_FALSE(empty.Next(1)) << "nothing to free";
    JsonRelease scalar(json("one value"));
    EXPECT_FALSE(scalar.Next(1));
}

// The leak checker sees anything left behind; the deepest document the loaders let through must not
// exhaust the stack.
TEST(JsonRelease, FreesAWholeDocumentAtOnce) {
    std::ifstream in(std::string(VANTAGE_FIXTURE_DIR) + "/game/game.json");
    std::ostringstream file;
    file << in.rdbuf();
    std::string deep = R"({"a": "a string too long to fit in place"})";
    // Wraps the inner object 199 times, in arrays and objects by turns, for 200 levels in all.
    for (int depth = 1; depth < 200; ++depth) {
        deep = (depth % 2 == 0 ? R"({"in": )" : "[1, ") + deep + (depth % 2 == 0 ? "}" : "]");
    }
    // Each document is copied out of the list, whose elements are const, because Now empties the
    // one it is given.
    for (json document : {json::parse(file.str()), json::parse(deep), json("one value"), json::array()}) {
        JsonRelease::Now(document);
        EXPECT_TRUE(document.is_null());
    }
}

}  // namespace
