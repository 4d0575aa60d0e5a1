// Parses a JSON text in pieces of bounded size, so that a large file can be read across frames.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace vantage {

// Objects and arrays longer than the piece size are split into their members, which are parsed one piece
// at a time into a document whose containers stand before their members are parsed; each split is a piece
// of its own (one scan of that container's text). The text must outlive the parser.
// The result equals a parse of the whole text. Text that does not split cleanly is parsed whole, so a
// fault is found and reported as a whole-text parse would.
class JsonPieces {
public:
    JsonPieces(std::string_view text, std::size_t pieceSize);

    // Parses the next piece; false when the document is complete or the text is not valid JSON.
    bool Next();
    bool Valid() const { return valid_; }
    // The share of the text parsed, 0 to 1.
    float Done() const;
    nlohmann::json Take() { return std::move(document_); }

private:
    struct Piece {
        std::string_view text;
        nlohmann::json* target;
    };
    // Splits a long container into its members, queued as pieces; false when the text is short, no
    // container, or does not split cleanly (it is then parsed whole).
    bool Split(std::string_view text, nlohmann::json& target);
    bool Members(std::string_view text, nlohmann::json& target);

    std::string_view text_;
    std::size_t pieceSize_;
    std::vector<Piece> pieces_;
    std::size_t next_ = 0;
    std::size_t parsedBytes_ = 0;
    nlohmann::json document_;
    bool valid_ = true;
};

}  // namespace vantage
