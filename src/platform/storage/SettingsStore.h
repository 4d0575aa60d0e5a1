// The engine's stored settings: what the player earned and chose, kept between runs.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Subsystem.h"
#include "platform/storage/SettingsFile.h"
#include "platform/storage/SettingsTable.h"

namespace vantage {

class Engine;

class SettingsStore : public Subsystem {
public:
    // In memory only: what an engine makes by itself, so tests and tools touch no file.
    explicit SettingsStore(Engine& engine);
    // Kept in `file`: loaded now, written at the end of every frame that changed a value, at pause and
    // when the store goes (quit).
    explicit SettingsStore(std::filesystem::path file);
    ~SettingsStore() override;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int GetInt(std::string_view key, int defaultValue) const { return table_.GetInt(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue) const {
        return table_.GetFloat(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const {
        return table_.GetString(key, defaultValue);
    }
    bool HasKey(std::string_view key) const { return table_.HasKey(key); }

    // A value the file cannot hold (a key or string that is not UTF-8, a float that is not finite) is
    // refused with one log line, and the key keeps what it had.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // Writes what is not yet on disk; true when the disk holds every value.
    bool Save();

    const SettingsTable& Table() const { return table_; }

    void EndFrame() override;
    void OnPause() override;

private:
    void Note(SettingsTable::SetResult result, std::string_view key, const char* refusal);

    SettingsTable table_;
    std::unique_ptr<SettingsFile> file_;
    // Values differ from the disk.
    bool unsaved_ = false;
    // A value changed since the last write was tried; a failed write is retried only then, or at pause.
    bool changed_ = false;
};

}  // namespace vantage
