/*
 * Static access to the settings for game code: each call is forwarded unchanged to the
 * SettingsStore of the current engine, and no state is kept here. The setters return nothing, so
 * callers are not told how a write ended.
 */
#include "platform/storage/StoredSettings.h"

#include "platform/core/Engine.h"
#include "platform/storage/SettingsStore.h"

namespace vantage {

namespace {
// Fetched anew for each call, so no reference is held across a change of the current engine.
SettingsStore& Store() {
    return Engine::Current().Get<SettingsStore>();
}
}  // namespace

int StoredSettings::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float StoredSettings::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
bool StoredSettings::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void StoredSettings::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void StoredSettings::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void StoredSettings::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

}  // namespace vantage
