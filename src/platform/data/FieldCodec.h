// How each kind of scene-set field is read from a scene file: checked first, written when objects are built.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/Color.h"
#include "platform/core/ComponentType.h"
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeName.h"
#include "platform/data/Asset.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/FieldParser.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

std::string JsonTypeName(const nlohmann::json& value);
// The [[noreturn]] matters to callers: ParseColor and the enum codec end with this call and return
// no value after it.
[[noreturn]] void FailExpected(const std::string& expected, const nlohmann::json& value);
float ParseFloat(const nlohmann::json& v);
// Vectors are arrays of numbers; a rotation is an array of three Euler angles in degrees.
std::vector<float> ParseNumbers(const nlohmann::json& v, std::size_t count, const std::string& kind);
Color ParseColor(const nlohmann::json& v);

// A value codec gives Kind() for messages and Read() for a checked value that needs no scene lookup; one
// generic write stores it. Codecs that look objects up while building give Parse() instead.
template <>
struct FieldCodec<bool> {
    static std::string Kind() { return "bool"; }
    static bool Read(const nlohmann::json& v, FieldParser&);
};
template <>
struct FieldCodec<int> {
    static std::string Kind() { return "int"; }
    static int Read(const nlohmann::json& v, FieldParser&);
};
template <>
struct FieldCodec<float> {
    static std::string Kind() { return "float"; }
    // Whole numbers pass too, so a scene file may write 2 for 2.0; the int codec is stricter and
    // refuses 2.0.
    static float Read(const nlohmann::json& v, FieldParser&) { return ParseFloat(v); }
};
template <>
struct FieldCodec<std::string> {
    static std::string Kind() { return "string"; }
    static std::string Read(const nlohmann::json& v, FieldParser&);
};
template <>
struct FieldCodec<glm::vec2> {
    static std::string Kind() { return "vector2"; }
    static glm::vec2 Read(const nlohmann::json& v, FieldParser&);
};
template <>
struct FieldCodec<glm::vec3> {
    static std::string Kind() { return "vector3"; }
    static glm::vec3 Read(const nlohmann::json& v, FieldParser&);
};
template <>
struct FieldCodec<glm::quat> {
    static std::string Kind() { return "rotation (Euler degrees)"; }
    static glm::quat Read(const nlohmann::json& v, FieldParser&);
};
template <>
struct FieldCodec<Color> {
    static std::string Kind() { return "colour"; }
    static Color Read(const nlohmann::json& v, FieldParser&) { return ParseColor(v); }
};

// The asset is resolved while the file is checked, not when objects are built, so an error thrown
// by Resolve comes before any field is written. Null gives an empty Asset.
template <class A>
struct FieldCodec<Asset<A>> {
    static std::string Kind() { return ReadableTypeName(typeid(A)) + " asset"; }
    static Asset<A> Read(const nlohmann::json& v, FieldParser& parser) {
        if (v.is_null()) {
            return {};
        }
        if (!v.is_string()) {
            FailExpected(Kind(), v);
        }
        return parser.Assets().template Resolve<A>(v.get<std::string>());
    }
};

// Reads an enum by an exact, case-sensitive match with a name in EnumNames<E>::kTable. Anything
// else, numbers included, fails with a message that lists the accepted names.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string Kind() {
        std::string kind = "one of";
        for (const auto& [name, value] : EnumNames<E>::kTable) {
            kind += std::string(" \"") + name + "\"";
        }
        return kind;
    }
    static E Read(const nlohmann::json& v, FieldParser&) {
        if (v.is_string()) {
            for (const auto& [name, value] : EnumNames<E>::kTable) {
                if (v.get<std::string>() == name) {
                    return value;
                }
            }
        }
        FailExpected(Kind(), v);
    }
};

// Tells the two sorts of codec apart: it holds when Read exists and returns exactly M. A Read that
// returned some convertible type would fail this test, and the field would then be compiled
// against Parse.
template <class M>
concept ValueField = requires(const nlohmann::json& v, FieldParser& parser) {
    { FieldCodec<M>::Read(v, parser) } -> std::same_as<M>;
};

// Any field's writer: a value codec's value stored as it is, else the codec's own writer.
template <class M>
FieldWriter<M> ParseField(const nlohmann::json& v, FieldParser& parser) {
    if constexpr (ValueField<M>) {
        // Read runs while the closure is being made, so a bad value throws during checking. The
        // closure holds only the finished value and can write it into any number of objects.
        return [value = FieldCodec<M>::Read(v, parser)](M& field, const FieldReader&) { field = value; };
    } else {
        return FieldCodec<M>::Parse(v, parser);
    }
}

// Whether a faulting reference or list at `address` is this field or lies inside it (see FieldInfo::locate).
template <class M>
bool LocateIn(const M& field, const void* address, std::string& path) {
    // A codec with a Locate of its own searches inside the field and adds to `path`. For other
    // types the field's address must match exactly, and `path` is left alone because the caller
    // already knows the field's name.
    if constexpr (requires { FieldCodec<M>::Locate(field, address, path); }) {
        return FieldCodec<M>::Locate(field, address, path);
    } else {
        return static_cast<const void*>(&field) == address;
    }
}

// The field `member` of T, as a component type or a record lists it.
template <class M>
struct IsList : std::false_type {};
// Picks out List<X>, so that MakeField gives keepRoom to list fields alone.
template <class X>
struct IsList<List<X>> : std::true_type {};

// Wraps a typed member pointer in functions that take void*, so that fields of different classes
// fit in one FieldInfo list. The target must be the address of a T itself: the cast from void*
// can't adjust a pointer to another base or to a derived class.
template <class T, class M>
FieldInfo MakeField(std::string name, M T::*member) {
    auto parse = [member](const nlohmann::json& v, FieldParser& parser) -> FieldWrite {
        if constexpr (ValueField<M>) {
            // As in ParseField, the value is read now and only stored later.
            return [member, value = FieldCodec<M>::Read(v, parser)](void* target, const FieldReader&) {
                static_cast<T*>(target)->*member = value;
            };
        } else {
            // Parse does its checks now; the writer it returns runs once the reader can supply the
            // built objects.
            return
                [member, write = FieldCodec<M>::Parse(v, parser)](void* target, const FieldReader& reader) {
                    write(static_cast<T*>(target)->*member, reader);
                };
        }
    };
    auto locate = [member](const void* target, const void* address, std::string& path) {
        return LocateIn(static_cast<const T*>(target)->*member, address, path);
    };
    FieldInfo info{std::move(name), FieldCodec<M>::Kind(), std::move(parse), std::move(locate), {}};
    if constexpr (IsList<M>::value) {
        // Each call swaps the field's list with the one in `room`. With `keep` true the field is
        // left with what `room` held; with `keep` false the list swapped in is then emptied. So a
        // true call followed by a false one gives the field back its earlier list, emptied. There
        // is one `room` for each field description, shared by copies of the closure and not kept
        // per object, so finish such a pair on one target before starting the next.
        info.keepRoom = [member, room = std::make_shared<M>()](void* target, bool keep) {
            M& field = static_cast<T*>(target)->*member;
            field.Swap(*room);
            if (!keep) {
                field.Clear();
            }
        };
    }
    return info;
}

// References are scene paths: "Path/To/Object", or "Path/To/Object#ComponentType"; null for none.
struct ReferencePath {
    // The path before the '#', or the whole text when there is none.
    std::string object;
    std::string component;  // empty: the first component of the field's type
};
// Accepts only a non-empty string, so codecs that allow null must test for it first.
ReferencePath ParseReference(const nlohmann::json& v);

// The path is checked during parsing but kept as text, because the object it names doesn't exist
// until the scene is built. Null still yields a writer, which clears the field and so overrides a
// default set by the class.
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

// Parsing asks the FieldParser whether a suitable component exists; the writer then searches the
// built object under the same rule. Keep the two in step, or a reference that passed the check
// could end up empty.
template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static std::string Kind() { return ReadableTypeName(typeid(C)) + " reference"; }
    // A static function without captures, so its address fits the plain function pointer that
    // CheckComponent takes. That lets the parser test for C without being a template.
    static bool IsA(const Component& c) {
        // Every component is a Component; g++'s optimiser flags the cast of a reference that cannot fail.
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
        // A Transform comes straight from GetTransform, so checking the object's path is enough
        // and no component search is needed.
        if constexpr (std::is_same_v<C, Transform>) {
            return [object = path.object](Ref<C>& field, const FieldReader& reader) {
                field = Ref<C>(reader.ObjectAt(object).GetTransform());
            };
        } else {
            parser.CheckComponent(path.object, path.component, &IsA, Kind());
            return [path](Ref<C>& field, const FieldReader& reader) {
                GameObject& object = reader.ObjectAt(path.object);
                // Cleared first, so the field is empty and not stale if the loop finds no match.
                field = {};
                for (int i = 0; i < object.ComponentCount(); ++i) {
                    Component& c = object.ComponentAt(i);
                    // The first match in component order wins. "Canvas/Panel#Button" needs a
                    // component whose type name is exactly "Button" and which is also a C; without
                    // the "#Button", the first C of any type name is taken. The IsA test is also
                    // what makes the static_cast below valid.
                    if ((path.component.empty() || c.Type().Name() == path.component) && IsA(c)) {
                        field = Ref<C>(static_cast<C*>(&c));
                        return;
                    }
                }
            };
        }
    }
};

// Every item is parsed into its own writer before the list is touched, so one bad item throws and
// no list is left half filled.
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
                items.push_back(ParseField<X>(v[i], parser));
            } catch (const LoadError& e) {
                // Puts the index in front of the item's own message. Nested codecs each add their
                // part, giving for example "Items: element 2: Count: expected int, got string
                // "x"".
                throw LoadError("element " + std::to_string(i) + ": " + e.what());
            }
        }
        return [items = std::move(items)](List<X>& field, const FieldReader& reader) {
            // The file's items replace the defaults instead of following them, and running the
            // writer twice doesn't double the list.
            field.Clear();
            for (const auto& write : items) {
                // Each item starts from its default value, so a record that omits a field gets
                // that default and nothing from the item before it.
                X item{};
                write(item, reader);
                field.Add(std::move(item));
            }
        };
    }
    // The list itself (an index past its end), or one of its items, named by index.
    static bool Locate(const List<X>& field, const void* address, std::string& path) {
        // Tested before the items, so a fault in the list itself gets no index and leaves `path`
        // as it was.
        if (static_cast<const void*>(&field) == address) {
            return true;
        }
        for (int i = 0; i < field.Count(); ++i) {
            std::string rest;
            // Searches with a fresh string, because the index has to stand in front of what the
            // item reports: "[2]" and ".Target" make "[2].Target".
            if (LocateIn(field[i], address, rest)) {
                // Appended piece by piece: g++ 12 at -O3 flags `"[" + std::to_string(i)` with a false
                // -Wrestrict.
                path.append("[").append(std::to_string(i)).append("]").append(rest);
                return true;
            }
        }
        return false;
    }
};

// A value that a definition may leave out: empty unless given.
template <class X>
struct FieldCodec<std::optional<X>> {
    // Uses the kind of X alone, so messages don't show that the value may be left out. Leaving it
    // out means omitting the key, in which case no writer is made and the optional stays as it
    // was.
    static std::string Kind() { return FieldCodec<X>::Kind(); }
    static FieldWriter<std::optional<X>> Parse(const nlohmann::json& v, FieldParser& parser) {
        return [write = ParseField<X>(v, parser)](std::optional<X>& field, const FieldReader& reader) {
            // Gives the inner writer an X to write into, and drops any earlier value. Null isn't
            // treated as absent: it goes to the codec of X, and if that accepts it, the optional
            // holds an empty X.
            field.emplace();
            write(*field, reader);
        };
    }
};

// Values by name: a JSON object whose members are each read as X.
template <class X>
struct FieldCodec<std::map<std::string, X>> {
    static std::string Kind() { return "object of " + FieldCodec<X>::Kind(); }
    static FieldWriter<std::map<std::string, X>> Parse(const nlohmann::json& v, FieldParser& parser) {
        if (!v.is_object()) {
            FailExpected(Kind(), v);
        }
        std::vector<std::pair<std::string, FieldWriter<X>>> items;
        for (const auto& [key, value] : v.items()) {
            if (key.empty()) {
                throw LoadError("a member of " + Kind() + " needs a name");
            }
            try {
                items.emplace_back(key, ParseField<X>(value, parser));
            } catch (const LoadError& e) {
                throw LoadError(key + ": " + e.what());
            }
        }
        return [items = std::move(items)](std::map<std::string, X>& field, const FieldReader& reader) {
            field.clear();
            for (const auto& [key, write] : items) {
                // field[key] creates a default X first, and the writer then fills it in.
                write(field[key], reader);
            }
        };
    }
};

template <class R>
class RecordBuilder {
public:
    template <class M>
    RecordBuilder& Field(std::string name, M R::*member) {
        // Fields keep the order in which they are added, which is also the order Locate searches
        // them.
        fields_.push_back(MakeField(std::move(name), member));
        return *this;
    }
    // Moves the list out, so call it once, when the last field has been added.
    std::vector<FieldInfo> Take() { return std::move(fields_); }

private:
    std::vector<FieldInfo> fields_;
};

// A record's fields, as it declares them (VANTAGE_FIELDS).
template <class R>
const std::vector<FieldInfo>& RecordFields() {
    // Built on the first call for each R and kept until the program ends, so the returned
    // reference stays valid. MakeField calls Kind() during this build, so a record's Kind() must
    // not call RecordFields: a record holding a list of itself would then re-enter the
    // initialisation of its own static.
    static const std::vector<FieldInfo> fields = [] {
        RecordBuilder<R> builder;
        DeclaredFields::Describe<R>(builder);
        return builder.Take();
    }();
    return fields;
}

// Records are JSON objects of their own fields: any class but a component that declares fields.
template <class R>
concept SceneRecord = DeclaredFields::kIn<R> && !std::is_base_of_v<Component, R>;
template <class R>
struct FieldCodec<R, std::enable_if_t<SceneRecord<R>>> {
    // A record may name its kind for messages (`static constexpr const char* kKind = "mesh";`).
    static std::string Kind() {
        if constexpr (requires { R::kKind; }) {
            return R::kKind;
        } else {
            return ReadableTypeName(typeid(R));
        }
    }
    static FieldWriter<R> Parse(const nlohmann::json& v, FieldParser& parser) {
        if (!v.is_object()) {
            FailExpected(Kind(), v);
        }
        const std::vector<FieldInfo>& fields = RecordFields<R>();
        std::vector<FieldWrite> writes;
        for (const auto& item : v.items()) {
            const std::string& key = item.key();
            auto field =
                std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == key; });
            // A misspelt key is an error here, while a declared field that is absent from the JSON
            // is not: it gets no writer and keeps its value.
            if (field == fields.end()) {
                throw LoadError("unknown field " + key + " of " + Kind());
            }
            try {
                writes.push_back(field->parse(item.value(), parser));
            } catch (const LoadError& e) {
                throw LoadError(key + ": " + e.what());
            }
        }
        // Writers run in the order the JSON object yields its keys, not in the order of
        // declaration, so no field may rely on another having been written first.
        return [writes = std::move(writes)](R& record, const FieldReader& reader) {
            for (const auto& write : writes) {
                write(&record, reader);
            }
        };
    }
    // Tests only the fields, not the record's own address, which its first field may share. The
    // path grows from the inside out: a list field "Items" that reports "[2]" becomes ".Items[2]".
    static bool Locate(const R& record, const void* address, std::string& path) {
        for (const FieldInfo& field : RecordFields<R>()) {
            std::string rest;
            if (field.locate(&record, address, rest)) {
                path += "." + field.name + rest;
                return true;
            }
        }
        return false;
    }
};

}  // namespace vantage
