#include "platform/data/ContentPath.h"

#include "platform/data/LoadError.h"

namespace vantage {

namespace {
bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}
}  // namespace

void CheckContentPath(const std::string& path) {
    constexpr std::size_t kMaxLength = 255;
    const std::string quoted = "content path \"" + path.substr(0, 60) + "\"";
    if (path.empty() || path.size() > kMaxLength) {
        throw LoadError(quoted + " must have 1 to " + std::to_string(kMaxLength) + " characters");
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        if (end == start) {
            throw LoadError(quoted + " has an empty name (a leading, doubled or trailing '/')");
        }
        if (path[start] == '.') {
            throw LoadError(quoted + " has a name starting with '.'");
        }
        for (std::size_t i = start; i < end; ++i) {
            if (!IsNameCharacter(path[i])) {
                throw LoadError(quoted + " may hold only letters, digits, '_', '-', '.' and '/'");
            }
        }
        start = end + 1;
    }
}

}  // namespace vantage
