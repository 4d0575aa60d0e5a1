// The player's settings on disk: replaced whole and crash-safe, with the previous good copy as a backup.
#pragma once

#include <filesystem>
#include <string>

#include "platform/storage/SettingsTable.h"

namespace vantage {

class SettingsFile {
public:
    static constexpr const char* kFileName = "settings.json";

    // `path` is the file; the backup is `path` + ".bak", the file being written `path` + ".tmp".
    explicit SettingsFile(std::filesystem::path path);

    // The file's values, else the backup's, else none. A missing or bad file is named in one log line
    // (not on a fresh installation, where neither exists).
    SettingsTable Load();

    // Writes a temporary file, syncs it, keeps the current good file as the backup, renames the new one
    // into place and syncs the folder. A backup that cannot be kept is skipped, named in one log line a
    // run. False when the file could not be replaced: what was on disk is then left as it was, and a path
    // that cannot be replaced is named once a run, not at every save.
    bool Save(const SettingsTable& table);

private:
    bool WriteTemporary();

    std::filesystem::path path_;
    std::filesystem::path backupPath_;
    std::filesystem::path tempPath_;
    std::filesystem::path folder_;
    std::string buffer_;
    // Whether the file at path_ is known good and may become the backup; a damaged one never does.
    bool fileGood_ = false;
    bool backupReported_ = false;
    bool replaceReported_ = false;
};

}  // namespace vantage
