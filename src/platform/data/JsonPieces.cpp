/*
 * Parses a JSON text piece by piece, so that a caller can spread the work and show progress. The
 * constructor queues the whole text. Each Next takes one piece and either splits a large object or
 * array into members, which join the end of the queue, or parses it into its slot in document_.
 * Splitting only finds where values begin and end; the parser judges their contents. Next returns
 * false both at the end and on malformed text, and valid_ tells these apart. The queue holds views
 * of the caller's text, which must outlive the parsing.
 */
#include "platform/data/JsonPieces.h"

#include <algorithm>
#include <map>

namespace vantage {

namespace {
using nlohmann::json;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The end of the value that starts at `at`: one past its closing bracket or quote, or past the last
// character of a number or word; npos when the value does not end.
std::size_t ValueEnd(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return std::string_view::npos;
    }
    const char first = text[at];
    if (first != '{' && first != '[' && first != '"') {
        std::size_t i = at;
        while (i < text.size() && text[i] != ',' && text[i] != ':' && text[i] != '}' && text[i] != ']' &&
               !IsSpace(text[i])) {
            ++i;
        }
        return i;
    }
    // Both kinds of bracket share one count, so "[1}" ends here as if it matched; parsing the
    // piece later refuses it.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote doesn't end the string.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
                if (depth == 0) {
                    return i + 1;
                }
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return i + 1;
        }
    }
    return std::string_view::npos;
}
}  // namespace

JsonPieces::JsonPieces(std::string_view text, std::size_t pieceSize)
    : text_(text), pieceSize_(std::max<std::size_t>(pieceSize, 1)) {
    pieces_.push_back({Trim(text), &document_});
}

bool JsonPieces::Split(std::string_view text, json& target) {
    const bool container = !text.empty() && (text.front() == '{' || text.front() == '[');
    if (text.size() <= pieceSize_ || !container) {
        return false;
    }
    json members = text.front() == '{' ? json::object() : json::array();
    // Members adds its slots to this container, so it must be in place first. If Members refuses
    // the text, Next overwrites it by parsing the piece whole.
    target = std::move(members);
    return Members(text, target);
}

// Queues one piece for each member. Each return of false comes before anything is queued, so no
// queued pointer aims into a container that Next is about to replace.
bool JsonPieces::Members(std::string_view text, json& target) {
    // Every slot stands before any is queued: an array never grows again, so the slots stay put.
    struct Member {
        std::string key;
        std::string_view value;
    };
    std::vector<Member> members;
    const bool object = text.front() == '{';
    const char close = object ? '}' : ']';
    std::size_t i = 1;
    auto skip = [&] {
        while (i < text.size() && IsSpace(text[i])) {
            ++i;
        }
    };
    skip();
    if (i < text.size() && text[i] == close) {
        return i + 1 == text.size();
    }
    bool closed = false;
    while (!closed && i < text.size()) {
        Member member;
        skip();
        if (object) {
            const std::size_t keyEnd = ValueEnd(text, i);
            if (i >= text.size() || text[i] != '"' || keyEnd == std::string_view::npos) {
                return false;
            }
            const json key = json::parse(text.substr(i, keyEnd - i), nullptr, false);
            if (!key.is_string()) {
                return false;
            }
            member.key = key.get<std::string>();
            i = keyEnd;
            skip();
            if (i >= text.size() || text[i] != ':') {
                return false;
            }
            ++i;
            skip();
        }
        const std::size_t end = ValueEnd(text, i);
        // An end equal to the start means that no value stands here, as after the comma in "[1,]".
        if (end == std::string_view::npos || end == i) {
            return false;
        }
        member.value = text.substr(i, end - i);
        members.push_back(std::move(member));
        i = end;
        skip();
        if (i < text.size() && text[i] == ',') {
            ++i;
            continue;
        }
        // The closing bracket must be the last character, so "[1] x" is refused here and then
        // fails as a whole.
        if (i + 1 != text.size() || text[i] != close) {
            return false;
        }
        closed = true;
    }
    if (!closed) {
        return false;
    }
    if (object) {
        // A repeated key keeps its last value, as a whole-text parse does; only that one is parsed.
        std::map<std::string_view, std::string_view> last;
        for (const Member& m : members) {
            last[m.key] = m.value;
        }
        for (const Member& m : members) {
            target[m.key] = nullptr;
        }
        for (const Member& m : members) {
            // Compares positions in the text, not contents: in {"a":1,"a":1} only the second value
            // is queued.
            if (last[m.key].data() == m.value.data()) {
                pieces_.push_back({m.value, &target[m.key]});
            }
        }
    } else {
        target.get_ref<json::array_t&>().resize(members.size());
        for (std::size_t k = 0; k < members.size(); ++k) {
            pieces_.push_back({members[k].value, &target[k]});
        }
    }
    return true;
}

bool JsonPieces::Next() {
    if (!valid_ || next_ >= pieces_.size()) {
        return false;
    }
    // A copy: splitting queues more pieces and may move the queue.
    const Piece piece = pieces_[next_++];
    // A split is a step of its own and parses no member yet. It returns true even for an empty
    // container that queues nothing; the next call then returns false.
    if (Split(piece.text, *piece.target)) {
        return true;
    }
    *piece.target = json::parse(piece.text, nullptr, false);
    if (piece.target->is_discarded()) {
        valid_ = false;
        return false;
    }
    parsedBytes_ += piece.text.size();
    return next_ < pieces_.size();
}

float JsonPieces::Done() const {
    if (next_ >= pieces_.size()) {
        return 1.0f;
    }
    // Brackets, keys and spacing of split containers aren't counted, so the share may stop short
    // of 1 until the queue runs out and the test above returns 1.
    return text_.empty() ? 1.0f : static_cast<float>(parsedBytes_) / static_cast<float>(text_.size());
}

}  // namespace vantage
