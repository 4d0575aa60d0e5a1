// Where a file named by a scene file lives: always inside the content folder, never outside it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/data/LoadError.h"

namespace vantage {

class ContentPath {
public:
    // A content path is relative ("sounds/shot.wav"): names of letters, digits, '_', '-' and '.', joined by
    // '/', none empty or starting with '.', at most 255 characters. Throws LoadError naming what is wrong.
    static void Check(std::string_view relative);
    // The checked path inside `folder`; a symbolic link that leads out of the folder is refused too.
    static std::filesystem::path Resolve(const std::filesystem::path& folder, std::string_view relative);
    // Reads the content file that a definition's "file" value names with `read(path)`; a fault of the reader
    // names the file as written ("sounds/shot.wav": ...).
    template <class Reader>
    static auto ReadFile(const nlohmann::json& file, const std::filesystem::path& folder, Reader&& read) {
        const std::string relative = FileName(file);
        const std::filesystem::path path = Resolve(folder, relative);
        try {
            return read(path);
        } catch (const LoadError& problem) {
            throw LoadError("\"" + relative + "\": " + problem.what());
        }
    }

private:
    // The path string of a definition's "file" value; throws LoadError when it is not a string.
    static std::string FileName(const nlohmann::json& file);
};

}  // namespace vantage
