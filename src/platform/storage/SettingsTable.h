// The player's stored values: ints, floats and strings under case-sensitive keys, each key with one type.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace vantage {

class SettingsTable {
public:
    using Value = std::variant<int, float, std::string>;

    enum class SetResult {
        Changed,
        Unchanged,
        // The file could not hold it: a key or string that is not UTF-8, a float that is not finite.
        Refused,
    };

    // The stored value when the key holds one of this type, else the default.
    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    bool HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

    // A value of another type under the same key is replaced, type and all.
    SetResult SetInt(std::string_view key, int value);
    SetResult SetFloat(std::string_view key, float value);
    SetResult SetString(std::string_view key, std::string_view value);

    // Sorted by key, so that the file is the same for the same values.
    const std::map<std::string, Value, std::less<>>& Values() const { return values_; }
    bool IsEmpty() const { return values_.empty(); }

    bool operator==(const SettingsTable& other) const;

    static bool IsUtf8(std::string_view text);

private:
    SetResult Insert(std::string_view key, Value value);
    // The value under the key when it is a V; null when the key is unknown or holds another type.
    template <class V>
    const V* Find(std::string_view key) const {
        const auto it = values_.find(key);
        return it == values_.end() ? nullptr : std::get_if<V>(&it->second);
    }

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace vantage
