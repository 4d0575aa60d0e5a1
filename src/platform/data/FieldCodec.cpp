/*
 * Turns JSON values into plain C++ values for the field codecs, and throws LoadError when a value
 * has the wrong kind or lies out of range. None of it looks up an object or an asset, so these
 * checks need no built scene. Vectors, rotations and array colours go through ParseNumbers, which
 * reads each item with ParseFloat. FailExpected words the mismatches of kind, with JsonTypeName
 * describing what was found.
 */
#include "platform/data/FieldCodec.h"

#include <cmath>
#include <limits>

#include "platform/core/Mathf.h"

namespace vantage {

std::string SceneFieldName(std::string_view member) {
    std::string name(member);
    // The length test keeps a lone "_" from becoming an empty name.
    if (name.size() > 1 && name.back() == '_') {
        name.pop_back();
        if (name.front() >= 'a' && name.front() <= 'z') {
            name.front() = static_cast<char>(name.front() - 'a' + 'A');
        }
    }
    return name;
}

std::string JsonTypeName(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        return "integer " + value.dump();
    }
    if (value.is_number_float()) {
        return "number " + value.dump();
    }
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        // Only the first 40 bytes are quoted, which keeps the error short.
        if (text.size() > 40) {
            text = text.substr(0, 40) + "...";
        }
        return "string \"" + text + "\"";
    }
    return value.type_name();
}

void FailExpected(const std::string& expected, const nlohmann::json& value) {
    throw LoadError("expected " + expected + ", got " + JsonTypeName(value));
}

float ParseFloat(const nlohmann::json& v) {
    if (!v.is_number()) {
        FailExpected("float", v);
    }
    const double value = v.get<double>();
    // Tested as a double, because narrowing a value beyond float's range is undefined: 1e39 is
    // refused here. NaN compares false with every limit, so it needs the isfinite test.
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) {
        throw LoadError("float out of range: " + v.dump());
    }
    return static_cast<float>(value);
}

std::vector<float> ParseNumbers(const nlohmann::json& v, std::size_t count, const std::string& kind) {
    if (!v.is_array() || v.size() != count) {
        FailExpected(kind + " (an array of " + std::to_string(count) + " numbers)", v);
    }
    std::vector<float> numbers;
    numbers.reserve(count);
    for (const auto& item : v) {
        numbers.push_back(ParseFloat(item));
    }
    return numbers;
}

Color ParseColor(const nlohmann::json& v) {
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        const auto n = ParseNumbers(v, v.size(), "colour");
        // Array channels are taken as they stand, without scaling from 0-255; three numbers mean
        // an opaque colour.
        return {n[0], n[1], n[2], v.size() == 4 ? n[3] : 1.0f};
    }
    if (v.is_string()) {
        const std::string text = v.get<std::string>();
        // The digit test comes first because stoi would accept a sign or a leading space and throw
        // on other text. "#ff8000" gives 1, 128/255 (about 0.5), 0 and alpha 1; two further digits
        // set the alpha.
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#' &&
            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            auto channel = [&](std::size_t at) {
                return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
            };
            return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
        }
    }
    FailExpected("colour ([r, g, b], [r, g, b, a] or \"#rrggbb\")", v);
}

bool FieldCodec<bool>::Read(const nlohmann::json& v, FieldParser&) {
    if (!v.is_boolean()) {
        FailExpected(Kind(), v);
    }
    return v.get<bool>();
}

int FieldCodec<int>::Read(const nlohmann::json& v, FieldParser&) {
    if (!v.is_number_integer()) {
        FailExpected(Kind(), v);
    }
    // Unsigned values are capped at 2^62 before the cast: 18446744073709551615 would otherwise
    // turn into -1 and pass the range test below.
    const auto wide =
        v.is_number_unsigned()
            ? static_cast<long long>(std::min<unsigned long long>(v.get<unsigned long long>(), 1ull << 62))
            : v.get<long long>();
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        throw LoadError("int out of range: " + v.dump());
    }
    return static_cast<int>(wide);
}

std::string FieldCodec<std::string>::Read(const nlohmann::json& v, FieldParser&) {
    if (!v.is_string()) {
        FailExpected(Kind(), v);
    }
    return v.get<std::string>();
}

glm::vec2 FieldCodec<glm::vec2>::Read(const nlohmann::json& v, FieldParser&) {
    const auto n = ParseNumbers(v, 2, Kind());
    return {n[0], n[1]};
}

glm::vec3 FieldCodec<glm::vec3>::Read(const nlohmann::json& v, FieldParser&) {
    const auto n = ParseNumbers(v, 3, Kind());
    return {n[0], n[1], n[2]};
}

glm::quat FieldCodec<glm::quat>::Read(const nlohmann::json& v, FieldParser&) {
    const auto n = ParseNumbers(v, 3, Kind());
    return Mathf::Euler(n[0], n[1], n[2]);
}

ReferencePath ParseReference(const nlohmann::json& v) {
    if (!v.is_string() || v.get<std::string>().empty()) {
        FailExpected("reference (\"Path/To/Object\" or \"Path/To/Object#Type\")", v);
    }
    const std::string text = v.get<std::string>();
    // Splits at the first '#': "Canvas/Panel#Button" gives the object "Canvas/Panel" and the
    // component "Button". With nothing after the '#' the component is empty, the same as having no
    // '#'.
    const std::size_t hash = text.find('#');
    if (hash == std::string::npos) {
        return {text, {}};
    }
    return {text.substr(0, hash), text.substr(hash + 1)};
}

}  // namespace vantage
