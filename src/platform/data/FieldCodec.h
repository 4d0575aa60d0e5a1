// How each kind of scene-set field is read from a scene file: checked first, written when objects are built.
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/Color.h"
#include "platform/core/ComponentType.h"
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Mathf.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeName.h"
#include "platform/data/Asset.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/FieldParser.h"

namespace vantage {

template <class M>
using FieldWriter = std::function<void(M&, const FieldReader&)>;

// Specialised for every supported field type: Kind() for messages, Parse() to check a value.
template <class M, class Enable = void>
struct FieldCodec;

template <class R>
class RecordBuilder;

std::string JsonTypeName(const nlohmann::json& value);
[[noreturn]] void FailExpected(const std::string& expected, const nlohmann::json& value);

template <>
struct FieldCodec<bool> {
    static std::string Kind() { return "bool"; }
    static FieldWriter<bool> Parse(const nlohmann::json& v, FieldParser&) {
        if (!v.is_boolean()) {
            FailExpected(Kind(), v);
        }
        const bool value = v.get<bool>();
        return [value](bool& field, const FieldReader&) { field = value; };
    }
};

template <>
struct FieldCodec<int> {
    static std::string Kind() { return "int"; }
    static FieldWriter<int> Parse(const nlohmann::json& v, FieldParser&) {
        if (!v.is_number_integer()) {
            FailExpected(Kind(), v);
        }
        const auto wide = v.is_number_unsigned() ? static_cast<long long>(std::min<unsigned long long>(
                                                       v.get<unsigned long long>(), 1ull << 62))
                                                 : v.get<long long>();
        if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
            throw LoadError("int out of range: " + v.dump());
        }
        const int value = static_cast<int>(wide);
        return [value](int& field, const FieldReader&) { field = value; };
    }
};

float ParseFloat(const nlohmann::json& v);

template <>
struct FieldCodec<float> {
    static std::string Kind() { return "float"; }
    static FieldWriter<float> Parse(const nlohmann::json& v, FieldParser&) {
        const float value = ParseFloat(v);
        return [value](float& field, const FieldReader&) { field = value; };
    }
};

template <>
struct FieldCodec<std::string> {
    static std::string Kind() { return "string"; }
    static FieldWriter<std::string> Parse(const nlohmann::json& v, FieldParser&) {
        if (!v.is_string()) {
            FailExpected(Kind(), v);
        }
        return [value = v.get<std::string>()](std::string& field, const FieldReader&) { field = value; };
    }
};

// Vectors are arrays of numbers; a rotation is an array of three Euler angles in degrees.
std::vector<float> ParseNumbers(const nlohmann::json& v, std::size_t count, const std::string& kind);

template <>
struct FieldCodec<glm::vec2> {
    static std::string Kind() { return "vector2"; }
    static FieldWriter<glm::vec2> Parse(const nlohmann::json& v, FieldParser&) {
        const auto n = ParseNumbers(v, 2, Kind());
        const glm::vec2 value(n[0], n[1]);
        return [value](glm::vec2& field, const FieldReader&) { field = value; };
    }
};

template <>
struct FieldCodec<glm::vec3> {
    static std::string Kind() { return "vector3"; }
    static FieldWriter<glm::vec3> Parse(const nlohmann::json& v, FieldParser&) {
        const auto n = ParseNumbers(v, 3, Kind());
        const glm::vec3 value(n[0], n[1], n[2]);
        return [value](glm::vec3& field, const FieldReader&) { field = value; };
    }
};

template <>
struct FieldCodec<glm::quat> {
    static std::string Kind() { return "rotation (Euler degrees)"; }
    static FieldWriter<glm::quat> Parse(const nlohmann::json& v, FieldParser&) {
        const auto n = ParseNumbers(v, 3, Kind());
        const glm::quat value = Mathf::Euler(n[0], n[1], n[2]);
        return [value](glm::quat& field, const FieldReader&) { field = value; };
    }
};

Color ParseColor(const nlohmann::json& v);

template <>
struct FieldCodec<Color> {
    static std::string Kind() { return "colour"; }
    static FieldWriter<Color> Parse(const nlohmann::json& v, FieldParser&) {
        const Color value = ParseColor(v);
        return [value](Color& field, const FieldReader&) { field = value; };
    }
};

// References are scene paths: "Path/To/Object", or "Path/To/Object#ComponentType"; null for none.
struct ReferencePath {
    std::string object;
    std::string component;  // empty: the first component of the field's type
};
ReferencePath ParseReference(const nlohmann::json& v);

template <>
struct FieldCodec<Ref<GameObject>> {
    static std::string Kind() { return "object reference"; }
    static FieldWriter<Ref<GameObject>> Parse(const nlohmann::json& v, FieldParser& parser) {
        if (v.is_null()) {
            return [](Ref<GameObject>& field, const FieldReader&) { field = {}; };
        }
        ReferencePath path = ParseReference(v);
        parser.CheckObjectPath(path.object);
        return [object = path.object](Ref<GameObject>& field, const FieldReader& reader) {
            field = Ref<GameObject>(reader.ObjectAt(object));
        };
    }
};

template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static std::string Kind() { return ReadableTypeName(typeid(C)) + " reference"; }
    // Every component is a Component; g++ 12 at -O3 rejects the cast's null test in that case.
    static bool IsA(const Component& c) {
        if constexpr (std::is_same_v<C, Component>) {
            return true;
        } else {
            return dynamic_cast<const C*>(&c) != nullptr;
        }
    }
    static FieldWriter<Ref<C>> Parse(const nlohmann::json& v, FieldParser& parser) {
        if (v.is_null()) {
            return [](Ref<C>& field, const FieldReader&) { field = {}; };
        }
        ReferencePath path = ParseReference(v);
        parser.CheckObjectPath(path.object);
        if constexpr (std::is_same_v<C, Transform>) {
            return [object = path.object](Ref<C>& field, const FieldReader& reader) {
                field = Ref<C>(reader.ObjectAt(object).GetTransform());
            };
        } else {
            parser.CheckComponent(path.object, path.component, &IsA, Kind());
            return [path](Ref<C>& field, const FieldReader& reader) {
                GameObject& object = reader.ObjectAt(path.object);
                field = {};
                for (int i = 0; i < object.ComponentCount(); ++i) {
                    Component& c = object.ComponentAt(i);
                    if ((path.component.empty() || c.Type().Name() == path.component) && IsA(c)) {
                        field = Ref<C>(static_cast<C*>(&c));
                        return;
                    }
                }
            };
        }
    }
};

template <class A>
struct FieldCodec<Asset<A>> {
    static std::string Kind() { return ReadableTypeName(typeid(A)) + " asset"; }
    static FieldWriter<Asset<A>> Parse(const nlohmann::json& v, FieldParser& parser) {
        if (v.is_null()) {
            return [](Asset<A>& field, const FieldReader&) { field = {}; };
        }
        if (!v.is_string()) {
            FailExpected(Kind(), v);
        }
        const Asset<A> asset = parser.Assets().template Resolve<A>(v.get<std::string>());
        return [asset](Asset<A>& field, const FieldReader&) { field = asset; };
    }
};

// Enums are written as names; a type opts in by specialising EnumNames with its table.
template <class E>
struct EnumNames;

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string Kind() {
        std::string kind = "one of";
        for (const auto& [name, value] : EnumNames<E>::kTable) {
            kind += std::string(" \"") + name + "\"";
        }
        return kind;
    }
    static FieldWriter<E> Parse(const nlohmann::json& v, FieldParser&) {
        if (v.is_string()) {
            for (const auto& [name, value] : EnumNames<E>::kTable) {
                if (v.get<std::string>() == name) {
                    return [value = value](E& field, const FieldReader&) { field = value; };
                }
            }
        }
        FailExpected(Kind(), v);
    }
};

template <class X>
struct FieldCodec<List<X>> {
    static std::string Kind() { return "list of " + FieldCodec<X>::Kind(); }
    static FieldWriter<List<X>> Parse(const nlohmann::json& v, FieldParser& parser) {
        if (!v.is_array()) {
            FailExpected(Kind(), v);
        }
        std::vector<FieldWriter<X>> items;
        items.reserve(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            try {
                items.push_back(FieldCodec<X>::Parse(v[i], parser));
            } catch (const LoadError& e) {
                throw LoadError("element " + std::to_string(i) + ": " + e.what());
            }
        }
        return [items = std::move(items)](List<X>& field, const FieldReader& reader) {
            field.Clear();
            for (const auto& write : items) {
                X item{};
                write(item, reader);
                field.Add(std::move(item));
            }
        };
    }
};

// Records are JSON objects of their own fields, described by R::Describe(RecordBuilder<R>&).
template <class R>
struct FieldCodec<R, std::void_t<decltype(R::Describe(std::declval<RecordBuilder<R>&>()))>> {
    static std::string Kind() { return ReadableTypeName(typeid(R)); }
    static FieldWriter<R> Parse(const nlohmann::json& v, FieldParser& parser);
};

// The scene-set fields of a component type or a record.
template <class T>
class FieldSet {
public:
    struct Entry {
        std::string name;
        std::string kind;
        std::function<FieldWriter<T>(const nlohmann::json&, FieldParser&)> parse;
    };

    template <class M>
    void Add(const char* name, M T::*member) {
        entries_.push_back(
            {name, FieldCodec<M>::Kind(), [member](const nlohmann::json& v, FieldParser& parser) {
                 FieldWriter<M> write = FieldCodec<M>::Parse(v, parser);
                 return FieldWriter<T>(
                     [member, write = std::move(write)](T& target, const FieldReader& reader) {
                         write(target.*member, reader);
                     });
             }});
    }
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

template <class R>
class RecordBuilder {
public:
    template <class M>
    RecordBuilder& Field(const char* name, M R::*member) {
        fields_.Add(name, member);
        return *this;
    }
    const FieldSet<R>& Fields() const { return fields_; }

private:
    FieldSet<R> fields_;
};

template <class R>
FieldWriter<R> FieldCodec<R, std::void_t<decltype(R::Describe(std::declval<RecordBuilder<R>&>()))>>::Parse(
    const nlohmann::json& v, FieldParser& parser) {
    static const RecordBuilder<R> builder = [] {
        RecordBuilder<R> b;
        R::Describe(b);
        return b;
    }();
    if (!v.is_object()) {
        FailExpected(Kind(), v);
    }
    std::vector<FieldWriter<R>> writes;
    for (const auto& item : v.items()) {
        const std::string& key = item.key();
        const nlohmann::json& value = item.value();
        const auto& entries = builder.Fields().Entries();
        auto entry =
            std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.name == key; });
        if (entry == entries.end()) {
            throw LoadError("unknown field " + key + " of " + Kind());
        }
        try {
            writes.push_back(entry->parse(value, parser));
        } catch (const LoadError& e) {
            throw LoadError(key + ": " + e.what());
        }
    }
    return [writes = std::move(writes)](R& record, const FieldReader& reader) {
        for (const auto& write : writes) {
            write(record, reader);
        }
    };
}

}  // namespace vantage
