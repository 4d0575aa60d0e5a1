// Where a file named by a scene file lives: always inside the content folder, never outside it.
#pragma once

#include <filesystem>
#include <string_view>

namespace vantage {

class ContentPath {
public:
    // A content path is relative ("sounds/shot.wav"): names of letters, digits, '_', '-' and '.', joined by
    // '/', none empty or starting with '.', at most 255 characters. Throws LoadError naming what is wrong.
    static void Check(std::string_view relative);
    // The checked path inside `folder`; a symbolic link that leads out of the folder is refused too.
    static std::filesystem::path Resolve(const std::filesystem::path& folder, std::string_view relative);
};

}  // namespace vantage
