#include "platform/data/ContentPath.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "platform/data/LoadError.h"

namespace vantage {

namespace {
[[noreturn]] void Refuse(std::string_view relative, const std::string& why) {
    throw LoadError("path \"" + std::string(relative) + "\" " + why);
}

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

std::filesystem::path ContentPath::Resolve(const std::filesystem::path& folder, std::string_view relative) {
    if (folder.empty()) {
        Refuse(relative, "cannot be read: no content folder is set");
    }
    if (relative.empty()) {
        Refuse(relative, "is empty");
    }
    if (std::any_of(relative.begin(), relative.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) {
        Refuse(relative, "contains a control character");
    }
    if (relative.find('\\') != std::string_view::npos) {
        Refuse(relative, "contains a backslash (use '/')");
    }
    const std::filesystem::path path(relative);
    if (path.is_absolute() || path.has_root_path()) {
        Refuse(relative, "is absolute (expected a path inside the content folder)");
    }
    for (const auto& part : path) {
        if (part == "..") {
            Refuse(relative, "climbs out with \"..\"");
        }
    }
    std::error_code error;
    const std::filesystem::path base = std::filesystem::weakly_canonical(folder, error);
    if (error) {
        Refuse(relative, "cannot be read: content folder " + folder.string() + ": " + error.message());
    }
    const std::filesystem::path full = std::filesystem::weakly_canonical(base / path, error);
    if (error) {
        Refuse(relative, "cannot be read: " + error.message());
    }
    if (!IsInside(base, full)) {
        Refuse(relative, "leads out of the content folder through a link");
    }
    return full;
}

}  // namespace vantage
