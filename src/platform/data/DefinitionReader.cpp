/*
 * Reads values by key from one JSON object, after the constructor has refused any key outside the
 * allowed list. Getters with a fallback use it only when the key is absent; a value that is
 * present but of the wrong type is a fault. Every fault leaves through Fail, which puts the
 * definition's name in front.
 */
#include "platform/data/DefinitionReader.h"

#include "platform/data/FieldCodec.h"
#include "platform/data/LoadError.h"

namespace vantage {

DefinitionReader::DefinitionReader(std::string what, const nlohmann::json& object,
                                   std::initializer_list<std::string_view> keys)
    : what_(std::move(what)), object_(object) {
    if (!object_.is_object()) {
        Fail("expected an object, got " + JsonTypeName(object_));
    }
    for (const auto& [key, value] : object_.items()) {
        bool known = false;
        for (std::string_view allowed : keys) {
            known = known || key == allowed;
        }
        if (!known) {
            // With the keys file and loop, a misspelt "lop" gives: unknown key "lop" (known: file,
            // loop).
            std::string list;
            for (std::string_view allowed : keys) {
                list += list.empty() ? "" : ", ";
                list += allowed;
            }
            Fail("unknown key \"" + key + "\" (known: " + list + ")");
        }
    }
}

// A key set to null counts as present, so Bool faults on it and does not fall back.
bool DefinitionReader::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

const nlohmann::json* DefinitionReader::Find(std::string_view key) const {
    auto found = object_.find(key);
    // The pointer leads into object_ and is valid only as long as that value is.
    return found == object_.end() ? nullptr : &*found;
}

const nlohmann::json& DefinitionReader::Require(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        Fail("missing \"" + std::string(key) + "\"");
    }
    return *value;
}

std::string DefinitionReader::String(std::string_view key) const {
    const nlohmann::json& value = Require(key);
    if (!value.is_string() || value.get<std::string>().empty()) {
        Fail(std::string(key) + ": expected a non-empty string, got " + JsonTypeName(value));
    }
    return value.get<std::string>();
}

std::string DefinitionReader::String(std::string_view key, const std::string& fallback) const {
    // The fallback is returned unchecked and may be empty, while a string that is present may not.
    return Has(key) ? String(key) : fallback;
}

bool DefinitionReader::Bool(std::string_view key, bool fallback) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_boolean()) {
        Fail(std::string(key) + ": expected bool, got " + JsonTypeName(*value));
    }
    return value->get<bool>();
}

float DefinitionReader::Float(std::string_view key, float fallback) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    // ParseFloat sees only the value, so its fault is caught here and thrown again with the key
    // and the definition's name added.
    try {
        return ParseFloat(*value);
    } catch (const LoadError& e) {
        Fail(std::string(key) + ": " + e.what());
    }
}

const nlohmann::json& DefinitionReader::Array(std::string_view key) const {
    // Static because a reference to it is returned. A missing key thus reads as an empty list, and
    // callers can loop over the result without testing for the key.
    static const nlohmann::json kEmpty = nlohmann::json::array();
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return kEmpty;
    }
    if (!value->is_array()) {
        Fail(std::string(key) + ": expected an array, got " + JsonTypeName(*value));
    }
    return *value;
}

void DefinitionReader::Fail(const std::string& problem) const {
    throw LoadError(what_ + ": " + problem);
}

}  // namespace vantage
