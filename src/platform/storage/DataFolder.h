// The folder that holds the player's files: stored settings, analytics lines.
#pragma once

#include <filesystem>
#include <string_view>

namespace vantage {

class DataFolder {
public:
    // The --data-dir value when given, else $VANTAGE_DATA_DIR, else $XDG_DATA_HOME/vantage (when that is
    // an absolute path), else ~/.local/share/vantage; absolute and normalised. Empty when none applies.
    static std::filesystem::path Resolve(std::string_view commandLineValue);

    // Resolves the folder and makes it (owner-only when new). Empty, with one log line, when it cannot
    // be made; the caller then keeps the player's data in memory.
    static std::filesystem::path Prepare(std::string_view commandLineValue);
};

}  // namespace vantage
