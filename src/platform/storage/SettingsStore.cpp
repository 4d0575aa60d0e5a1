/*
 * Holds the settings in memory and decides when they go to disk. Setters pass the table's result
 * to Note, which raises two flags: unsaved_ lasts until a write succeeds, changed_ only until one
 * is tried. EndFrame looks at changed_, while OnPause and the destructor go by unsaved_.
 */
#include "platform/storage/SettingsStore.h"

#include <utility>

#include "platform/core/Log.h"

namespace vantage {

namespace {
// The key as a log line may show it: control bytes masked.
std::string PrintableKey(std::string_view key) {
    std::string shown = "\"";
    for (const char c : key) {
        shown.push_back(static_cast<unsigned char>(c) < 0x20 ? '?' : c);
    }
    return shown + "\"";
}
}  // namespace

SettingsStore::SettingsStore(Engine&) {}

SettingsStore::SettingsStore(std::filesystem::path file)
    : file_(std::make_unique<SettingsFile>(std::move(file))) {
    table_ = file_->Load();
}

SettingsStore::~SettingsStore() {
    if (unsaved_) {
        Save();
    }
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Note(table_.SetInt(key, value), key, "");
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    Note(table_.SetFloat(key, value), key, "the value is not a finite number");
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Note(table_.SetString(key, value), key, "the text is not UTF-8");
}

// A result that is neither Changed nor Refused raises no flag, so it causes no write.
void SettingsStore::Note(SettingsTable::SetResult result, std::string_view key, const char* refusal) {
    if (result == SettingsTable::SetResult::Changed) {
        unsaved_ = true;
        changed_ = true;
    } else if (result == SettingsTable::SetResult::Refused) {
        // A key that is not UTF-8 is not copied into the log either.
        Log::Warning(SettingsTable::IsUtf8(key)
                         ? "Stored settings: " + PrintableKey(key) + " not set: " + refusal
                         : std::string("Stored settings: a value not set: its key is not UTF-8"));
    }
}

bool SettingsStore::Save() {
    // Cleared before the attempt, so a failing disk is not tried again every frame.
    changed_ = false;
    if (!unsaved_) {
        return true;
    }
    // Without a file there is nothing to write, so the values count as saved and the result is
    // true.
    unsaved_ = file_ != nullptr && !file_->Save(table_);
    return !unsaved_;
}

void SettingsStore::EndFrame() {
    if (changed_) {
        Save();
    }
}

void SettingsStore::OnPause() {
    Save();
}

}  // namespace vantage
