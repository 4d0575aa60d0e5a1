/*
 * Turns a path written in a scene file into a real file path, or throws a LoadError quoting it.
 * Check judges the text alone and Resolve runs it first, then asks the file system to follow links
 * and confirms that the result still lies under the content folder.
 */
#include "platform/data/ContentPath.h"

#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/data/LoadError.h"

namespace vantage {

namespace {
[[noreturn]] void Refuse(std::string_view relative, const std::string& why) {
    // Quotes at most 60 characters, so an overlong path does not swamp the message.
    throw LoadError("content path \"" + std::string(relative.substr(0, 60)) + "\" " + why);
}

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// Compares whole path elements, not text, so /data/content2 does not count as inside
// /data/content. A path equal to the base does count.
bool IsInside(const std::filesystem::path& base, const std::filesystem::path& path) {
    auto b = base.begin();
    auto p = path.begin();
    for (; b != base.end(); ++b, ++p) {
        // A trailing separator leaves an empty last element on the base.
        if (b->empty()) {
            continue;
        }
        if (p == path.end() || *p != *b) {
            return false;
        }
    }
    return true;
}
}  // namespace

void ContentPath::Check(std::string_view relative) {
    constexpr std::size_t kMaxLength = 255;
    if (relative.empty()) {
        Refuse(relative, "is empty");
    }
    if (relative.size() > kMaxLength) {
        Refuse(relative, "is longer than " + std::to_string(kMaxLength) + " characters");
    }
    // The common mistakes get their own words; the name rule below refuses them all anyway.
    if (relative.front() == '/') {
        Refuse(relative, "is absolute (expected a path inside the content folder)");
    }
    if (relative == ".." || relative.starts_with("../") || relative.find("/../") != std::string_view::npos ||
        relative.ends_with("/..")) {
        Refuse(relative, "climbs out with \"..\"");
    }
    if (relative.find('\\') != std::string_view::npos) {
        Refuse(relative, "contains a backslash (use '/')");
    }
    for (char c : relative) {
        // Where char is signed, bytes above 0x7f are negative and would pass for control
        // characters without the cast. They are left to the name rule below.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            Refuse(relative, "contains a control character");
        }
    }
    std::size_t start = 0;
    // For "sounds/shot.wav" the names span 0 to 6 and 7 to 15, then start becomes 16 and the loop
    // ends. The <= matters for a trailing '/': "a/" gives one more round with start 2 and end 2,
    // which is refused as an empty name.
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string_view::npos) {
            end = relative.size();
        }
        if (end == start) {
            Refuse(relative, "has an empty name (a leading, doubled or trailing '/')");
        }
        if (relative[start] == '.') {
            Refuse(relative, "has a name starting with '.'");
        }
        for (std::size_t i = start; i < end; ++i) {
            if (!IsNameCharacter(relative[i])) {
                Refuse(relative, "may hold only letters, digits, '_', '-', '.' and '/'");
            }
        }
        start = end + 1;
    }
}

std::filesystem::path ContentPath::Resolve(const std::filesystem::path& folder, std::string_view relative) {
    Check(relative);
    if (folder.empty()) {
        Refuse(relative, "cannot be read: no content folder is set");
    }
    std::error_code error;
    // The folder is canonicalised as well, so that one reached through a link still compares equal
    // to the start of the full path. The weak form accepts a path that does not exist, so a
    // missing file is left for the reader to report.
    const std::filesystem::path base = std::filesystem::weakly_canonical(folder, error);
    if (error) {
        Refuse(relative, "cannot be read: content folder " + folder.string() + ": " + error.message());
    }
    const std::filesystem::path full =
        std::filesystem::weakly_canonical(base / std::filesystem::path(relative), error);
    if (error) {
        Refuse(relative, "cannot be read: " + error.message());
    }
    if (!IsInside(base, full)) {
        Refuse(relative, "leads out of the content folder through a link");
    }
    return full;
}

std::string ContentPath::FileName(const nlohmann::json& file) {
    // Tested first so that a wrong type gives a LoadError and not the JSON library's own
    // exception.
    if (!file.is_string()) {
        throw LoadError("\"file\" must be a path string");
    }
    return file.get<std::string>();
}

}  // namespace vantage
