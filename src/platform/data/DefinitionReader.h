// Reads one JSON object of an asset definition: refuses unknown keys and names the asset in every error.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vantage {

class DefinitionReader {
public:
    // `what` names the definition in errors ("mesh crate", "controller soldier: state Shoot").
    // Throws LoadError when `object` is not a JSON object or holds a key outside `keys`.
    DefinitionReader(std::string what, const nlohmann::json& object,
                     std::initializer_list<std::string_view> keys);

    const std::string& What() const { return what_; }
    bool Has(std::string_view key) const;
    // Null when the key is absent.
    const nlohmann::json* Find(std::string_view key) const;
    const nlohmann::json& Require(std::string_view key) const;

    std::string String(std::string_view key) const;
    std::string String(std::string_view key, const std::string& fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    float Float(std::string_view key, float fallback) const;
    // An array under the key, empty when the key is absent.
    const nlohmann::json& Array(std::string_view key) const;

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    std::string what_;
    const nlohmann::json& object_;
};

}  // namespace vantage
