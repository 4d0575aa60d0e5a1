// Where a file named by a scene file lives: always inside the content folder, never outside it.
#pragma once

#include <filesystem>
#include <string_view>

namespace vantage {

class ContentPath {
  public:
    // `relative` is a path such as "sounds/shot.wav". Absolute paths, ".." parts, backslashes, control
    // characters and symbolic links that lead out of `folder` are refused with a LoadError.
    static std::filesystem::path Resolve(const std::filesystem::path& folder, std::string_view relative);
};

}  // namespace vantage
