// Stored settings as game code reads and writes them: the running engine's SettingsStore.
#pragma once

#include <string>
#include <string_view>

namespace vantage {

class StoredSettings {
public:
    static int GetInt(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static bool HasKey(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
};

}  // namespace vantage
